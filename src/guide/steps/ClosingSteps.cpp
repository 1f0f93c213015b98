/*
 * Focuses on the order dock with its hint, and switches the factory's UI groups on when the
 * farewell ends.
 */
#include "guide/steps/ClosingSteps.h"

#include "views/scene/FactoryViewMgr.h"

namespace tide {

void GuideOrder::Start()
{
    FocusOn(Scene().orderView->OrderUnlockRangeObj.Position());
    Say(GuideHint::Orders, Finish);
}

void GuideOver::End()
{
    FactoryViewMgr::Instance().factoryUI->UIGroups.SetActive(true);
}

} // namespace tide
