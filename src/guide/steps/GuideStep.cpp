/*
 * Wraps the singletons of factory, scene, camera, input and guide window in short static helpers
 * for the steps to call. A step ends through `Finish`, which moves `GuideMgr` on to the next one,
 * or through `FinishAfter`, which does so after a delay.
 */
#include "guide/steps/GuideStep.h"

#include "framework/input/PlayerInputMgr.h"
#include "framework/tools/ToolMgr.h"
#include "guide/GuideMgr.h"
#include "guide/GuideWindow.h"
#include "simulation/factory/FactoryMgr.h"
#include "views/camera/CameraCTR.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {

bool GuideStep::GiveFirstLevel(LVProfitType type)
{
    LVInfo& level = Factory().Level(type);
    if (level.Lv() > 0)
        return false;
    level.Upgrade(true);
    return true;
}

FactoryInfo& GuideStep::Factory()
{
    return FactoryMgr::Instance().RequireCurrentFactory();
}

FactoryView& GuideStep::Scene()
{
    return FactoryViewMgr::Instance().RequireCurrent();
}

// Needs at least one floor view: the first entry is taken without a check.
FloorView& GuideStep::FirstFloor()
{
    return Scene().floorViewDic.begin()->second;
}

GuideWindow& GuideStep::Window()
{
    return GuideWindow::Instance();
}

void GuideStep::FocusOn(Vec3 point)
{
    CameraCTR::Instance().FocusMove(point);
}

void GuideStep::Zoom(float size)
{
    CameraCTR::Instance().OrSize = size;
}

void GuideStep::LetTapsThrough()
{
    PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::GuideInput);
}

void GuideStep::Say(GuideHint hint, std::function<void()> onTap)
{
    Window().ShowHint(static_cast<int>(hint));
    Window().BtnClick = [onTap = std::move(onTap)] {
        // Handler and hint go before `onTap` runs, because `onTap` may call `Say` again and its
        // new hint must stay.
        Window().BtnClick = nullptr;
        Window().HiddenHint();
        onTap();
    };
}

void GuideStep::Finish()
{
    GuideMgr::Instance().NextStep();
}

void GuideStep::FinishAfter(float seconds)
{
    // Raised at once, so that an `Update` during the delay can tell the end is already scheduled.
    finishing = true;
    ToolMgr::DelayCallBack(Finish, seconds);
}

} // namespace tide
