/*
 * Opens the double-income window at a tap and, while double income runs, shows how much of it
 * remains. It keeps no time of its own but reads ProductIncomeMgr on each Update.
 */
#include "screens/offers/ButtonDoublwIncomeProxy.h"

#include "framework/time/TimeUpdateGapMgr.h"
#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"
#include "screens/offers/DoubleRewardWindow.h"
#include "screens/offline/OfflineMgr.h"
#include "simulation/currency/ProductIncomeMgr.h"

namespace tide {

ButtonDoublwIncomeProxy::ButtonDoublwIncomeProxy(SceneObject& window)
    : Panel(window.At("Root/Bottom/btnDoubleRV")), TimeSliderObj(At("TimeSlider")),
      txtTime(At<Label>("TimeSlider/Text")), imgTimeSlider(At<Image>("TimeSlider/slider"))
{
    At("manager").SetActive(OfflineMgr::HasMarketingExpert);
    TimeSliderObj.SetActive(false);
    OnClick("", [] { WindowMgr::OpenWindow<DoubleRewardWindow>(); });
}

void ButtonDoublwIncomeProxy::Update()
{
    const ProductIncomeMgr& income = ProductIncomeMgr::Instance();
    // Must be read before SetActive changes it. A strip that has just appeared then gets its text
    // at once, instead of showing an old time until the next gap update.
    const bool wasShown = TimeSliderObj.IsActive();
    TimeSliderObj.SetActive(income.IncomeMul());
    if (!income.IncomeMul())
        return;
    imgTimeSlider.SetFill(income.getRemainProces());
    if (!wasShown || TimeUpdateGapMgr::Instance().UpdateAtThisFrame())
        txtTime.SetText(ToolMgr::GetTimeDesc(income.Timer(), true));
}

} // namespace tide
