/*
 * Checks the hand-over between game states and which taps get past the interface to the world. The
 * game's side is replaced by functions in FrameworkHooks, which record the calls. For input,
 * points are queued, a frame takes them in, PlayerInputMgr is updated, and PlayerClick messages
 * are counted.
 */
#include "engine/core/Input.h"
#include "framework/Hooks.h"
#include "framework/input/PlayerInputMgr.h"
#include "framework/states/GameStateMgr.h"
#include "framework/states/GameUpdateMgr.h"
#include "framework/windows/UIRootTwoD.h"
#include "framework/windows/WindowMgr.h"
#include "support/FrameworkTest.h"

namespace tide {
namespace {

class StatesTest : public FrameworkTest {
protected:
    StatesTest() { input.Init(); }

    /// Whether the world hears of a press at one point and a release at another.
    bool ReachesWorld(Vec2 press, Vec2 release)
    {
        // The count runs on through the whole test, so just the increase during this tap tells.
        // Press and release get a tick each, so that the press is handled before the pointer
        // moves.
        const int before = clicks;
        Input::QueuePress(press);
        Tick();
        Input::QueueMove(release);
        Input::QueueRelease();
        Tick();
        return clicks > before;
    }

    // The frame comes first because it takes in the queued input that Update then works with.
    void Tick()
    {
        RunFrames(1);
        input.Update();
    }

    PlayerInputMgr& input = PlayerInputMgr::Instance();
    FrameworkHooks& hooks = FrameworkHooks::Instance();
    const int& clicks = CountMessages(SendType::PlayerClick);
};

TEST_F(StatesTest, TheGuideHandsOverToMainFromInsideItsOwnUpdate)
{
    std::string calls;
    hooks.initGuide = [] { return true; };
    hooks.startGuide = [] { GameUpdateMgr::Instance().SwitchState(std::make_shared<GuideUpdate>()); };
    // The guide's state is replaced while its own update is still running. The first Update
    // therefore yields "screen start" and does not yet run the main state, whose "update" comes
    // with the second.
    hooks.updateGuide = [] { GameStateMgr::Instance().SwitchState(GameState::Main); };
    hooks.openMainScreen = [&] { calls += "screen "; };
    hooks.startBattle = [&] { calls += "start "; };
    hooks.updateMain = [&] { calls += "update "; };

    GameStateMgr::Instance().SwitchState(GameState::Loading);
    GameStateMgr::Instance().IntoGame();
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Guide);
    EXPECT_THAT(WindowMgr::OpenList(), testing::IsEmpty());
    GameUpdateMgr::Instance().Update();
    GameUpdateMgr::Instance().Update();
    EXPECT_EQ(calls, "screen start update ");
}

TEST_F(StatesTest, ThePressDecidesWhetherATapReachesTheWorld)
{
    Instantiate(R"(<button size="200"><label text="Buy"/></button>)")
        .SetParent(UIRootTwoD::Instance().normalCanvas, Keep::Local);
    // The button covers the middle of the 750 x 1334 screen. It is 200 wide and reaches from 275
    // to 475 across, so (50, 50) is well clear of it.
    const Vec2 button(375, 667), world(50, 50);
    EXPECT_TRUE(ReachesWorld(world, button));
    EXPECT_FALSE(ReachesWorld(button, world));
    // The last tap was released over the world, yet the flag still tells of the button, because
    // the press set it.
    EXPECT_TRUE(input.ClickMesWithUI.isPointButton);
}

TEST_F(StatesTest, EachInputStateLetsThroughWhatItShould)
{
    // The states differ in two separate permissions. GuideInput shows why both are checked: taps
    // get through while the camera stands still.
    const struct {
        PlayerInputEnum state;
        bool taps, camera;
    } cases[] = {{PlayerInputEnum::BlockInput, false, false},
                 {PlayerInputEnum::GuideInput, true, false},
                 {PlayerInputEnum::GameState, true, true}};
    for (const auto& [state, taps, camera] : cases) {
        bool cameraRan = false;
        hooks.updateCamera = [&] { cameraRan = true; };
        input.ChangeState(state);
        EXPECT_EQ(ReachesWorld({50, 50}, {50, 50}), taps) << EnumName(state);
        EXPECT_EQ(cameraRan, camera) << EnumName(state);
    }
}

} // namespace
} // namespace tide
