/*
 * Runs the first-play guide as a queue of steps. `init` either fills the queue or, when the guide
 * has been seen, gives the first level of three upgrades instead. `GuideStart` opens the overlay
 * before it takes the first step, since `NextStep` resets that window. Each further `NextStep`
 * ends one step and starts another, until the empty queue leads to `GuideEnd` and the main state.
 */
#include "guide/GuideMgr.h"

#include "framework/input/PlayerInputMgr.h"
#include "framework/save/LocalSave.h"
#include "framework/states/GameStateMgr.h"
#include "framework/states/GameUpdateMgr.h"
#include "guide/GuideWindow.h"
#include "guide/steps/ClosingSteps.h"
#include "guide/steps/FloorSteps.h"
#include "guide/steps/HarbourSteps.h"
#include "guide/steps/UpgradeSteps.h"
#include "views/camera/CameraCTR.h"

namespace tide {
namespace {

constexpr std::string_view HasGuideKey = "HasGuide";

} // namespace

template <class... Steps>
void GuideMgr::Enqueue()
{
    (steps.push(std::make_shared<Steps>()), ...);
}

void GuideMgr::init()
{
    inGuide = !LocalSave::GetBool(HasGuideKey, false);
    if (inGuide) {
        Enqueue<GuideShipAndCorp, GuideCollect, GuideLVUp, GuideCar, GuideLVUp_2, GuideWorker, GuideProduct,
                GuidePackCar, GuideLVUp_3, GuideOrder, GuideOver>();
        LocalSave::SetBool(HasGuideKey, true);
        return;
    }

    using enum LVProfitType;
    for (const LVProfitType type : {TranslatorNum, UnlockOrderSystem, GarbageCollectorNum})
        GuideStep::GiveFirstLevel(type);
    CameraCTR::Instance().StopFocus(); // each gift has sent the camera off to show it
}

void GuideMgr::GuideStart()
{
    WindowMgr::OpenWindow<GuideWindow>();
    NextStep();
    GameUpdateMgr::Instance().SwitchState(std::make_shared<GuideUpdate>());
}

void GuideMgr::Update()
{
    // The local copy keeps the step alive until its `Update` returns, even if `NextStep` clears
    // `CurStep` meanwhile.
    if (const auto step = CurStep)
        step->Update();
}

void GuideMgr::NextStep()
{
    // Window and input are reset before `End` and `Start`, so whatever those two set up stays in
    // force.
    GuideWindow::Instance().ReInitWindowView();
    PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput);
    if (const auto ended = std::exchange(CurStep, nullptr))
        ended->End();
    if (steps.empty())
        return GuideEnd();

    const auto step = CurStep = steps.front();
    // Popped before `Start`, so that a `NextStep` from inside it finds the following step at the
    // front and not this one again.
    steps.pop();
    step->Start();
}

void GuideMgr::GuideEnd()
{
    Log::Info("The first-play guide is over");
    inGuide = false;
    GameStateMgr::Instance().SwitchState(GameState::Main);
}

} // namespace tide
