/*
 * Turns wishes such as tapping a control or leaving a window into pointer input on the harness,
 * and lets the game run after a gesture so that it can answer. CanTap is the common test: both the
 * search for a button out of a window and the search along a list rest on it. The loops measure
 * again after each tap or drag, because the last one may have moved or closed things, and each has
 * an upper limit on its tries.
 */
#include "autoplay/Hands.h"

#include "app/Game.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"
#include "framework/tools/Util.h"

#include <algorithm>

namespace tide::playtest {
namespace {

constexpr double SettleTime = 0.4; // seconds

// These windows count as not open: IsOnMainScreen accepts them, and BackToMainScreen drops them
// before it picks one to close.
bool LetsPlayGoOn(const std::string& window)
{
    return window == "BattleWindow" || window == "MsgTipWindow";
}

/// The button that leads out of a window, or through it; null while there is none.
const SceneObject* WayOutOf(const std::string& window)
{
    const SceneObject& root = Require("Win_" + window);
    // The order matters: where several of these can be tapped, the earlier name wins.
    for (const char* name : {"Btn_txtNoThanks", "Btn_great", "Btn_closed", "btnClose"}) {
        const SceneObject* button = Util::DeepFind(root, name);
        if (button && Hands::CanTap(*button))
            return button;
    }
    return nullptr;
}

} // namespace

bool IsOnMainScreen()
{
    return GameStateName() == "Main" && std::ranges::all_of(OpenWindowNames(), LetsPlayGoOn);
}

bool Hands::CanTap(const SceneObject& control)
{
    const Vec2 point = MiddleOf(control);
    // A point equals its clamped self only on the screen: at 750 by 1334, (760, 100) becomes (750,
    // 100) and fails.
    return control.IsShown() && point == glm::clamp(point, Vec2(0), Screen::Size()) &&
           Ui::ControlAt(FlipY(point)) == &control;
}

void Hands::Tap(const SceneObject& object)
{
    game.TapAt(MiddleOf(object));
    Wait(SettleTime);
}

bool Hands::TryTap(std::string_view path)
{
    const SceneObject* object = FindOnScreen(path);
    if (object)
        Tap(*object);
    return object != nullptr;
}

void Hands::TapInScene(const SceneObject& object)
{
    constexpr int MostDrags = 8;
    const Vec2 middle = Screen::Size() / 2.f, reach = Screen::Size() / 4.f;
    for (int drags = 0; drags < MostDrags; ++drags) {
        const Vec2 offset = MiddleOf(object) - middle;
        // With an object at (700, 667) on a 750 by 1334 screen, the offset is (325, 0) and the
        // pull is cut to (187.5, 0), so the finger goes from x 468.75 to 281.25.
        const Vec2 pull = glm::clamp(offset, -reach, reach);
        if (glm::length(offset) < reach.x / 2)
            break;
        // A drag that begins on a button moves nothing.
        Vec2 from = middle + pull / 2.f;
        while (Ui::RayCast(FlipY(from)) && from.y < Screen::Size().y)
            from.y += reach.y / 8;
        game.Drag(from, from - pull);
        Wait(0.2);
    }
    Tap(object);
}

bool Hands::ScrollAndTap(std::string_view path)
{
    constexpr int MostDrags = 6;
    for (int drags = 0; drags < MostDrags; ++drags) {
        const SceneObject& wanted = Require(path);
        if (!wanted.IsShown())
            return false;
        if (CanTap(wanted)) {
            Tap(wanted);
            return true;
        }
        Scroll(MiddleOf(wanted).y > Screen::Size().y / 2);
    }
    return false;
}

void Hands::Scroll(bool onwards)
{
    const Vec2 from = Screen::Size() * Vec2(0.4f, 0.75f);
    game.Drag(from, from + Screen::Size() * Vec2(0, onwards ? -0.15f : 0.15f), 0.4f);
    Wait(1);
}

void Hands::BackToMainScreen()
{
    constexpr int MostTries = 300; // a large chest takes many taps
    for (int tries = 0; !IsOnMainScreen(); ++tries) {
        std::vector<std::string> open = OpenWindowNames();
        std::erase_if(open, LetsPlayGoOn);
        // With no window left to close, the game state is what keeps the player away, so the
        // message names that instead.
        if (tries == MostTries || open.empty())
            Fail("no way leads back to the main screen from {}", open.empty() ? GameStateName() : open.back());
        if (const SceneObject* button = WayOutOf(open.back()))
            Tap(*button);
        else
            Wait(SettleTime);
    }
}

void Hands::FollowGuide(double readingTime, const std::function<void(double)>& wait)
{
    constexpr std::string_view SpeedButton = "Btn_AddSpeed", Hint = "Hints/*", Hand = "Click/Finger";
    if (FindOnScreen(Hint)) {
        wait(readingTime);
        game.TapAt({20, 20});
    } else if (const SceneObject* button = FindOnScreen(SpeedButton)) {
        game.Press(MiddleOf(*button));
        wait(2);
        game.Release();
    } else if (FindOnScreen(Hand)) {
        wait(1);
        // Looked up again, since the hand may have moved or gone during the wait.
        if (const SceneObject* hand = FindOnScreen(Hand))
            game.TapAt(MiddleOf(*hand));
    }
    wait(0.3);
}

} // namespace tide::playtest
