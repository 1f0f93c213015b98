/*
 * Splits a sale's total into cash and factor before the base class starts the label's stay.
 */
#include "views/forklifts/MoneyCycleShowProxy.h"

#include "engine/ui/Label.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "views/Hooks.h"
#include "views/common/ModelParts.h"

namespace tide {

void MoneyCycleShowProxy::work(float stayTime, double coins)
{
    const double doubling = ProductIncomeMgr::Instance().IncomeMul() ? ProductIncomeMgr::MulIncomeRate : 1;
    // The coins already include the factor, hence the division: 900 at factor 3 reads as 300 x3. A
    // product of 1.4 rounds to 1 and shows the plain total.
    const long factor = std::lround(doubling * ViewHooks::Instance().marketingFactor());
    Label& label = FirstIn<Label>(Object());
    if (factor > 1)
        label.SetText(fmt::format("{} x{}", ToolMgr::ACNum(coins / static_cast<double>(factor)), factor));
    else
        label.SetText(ToolMgr::ACNum(coins));
    RecycleProxy::work(stayTime);
}

} // namespace tide
