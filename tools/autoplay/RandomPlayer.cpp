/*
 * Plays by weighted dice: Play does one action after another, and Check follows each to turn
 * logged errors and bad purses into an Error. The choices are drawn from one seeded stream, so a
 * draw that is added, dropped or moved changes the rest of the run for that seed. The counter
 * actionsDone and the text lastAction are kept for the messages, which is why lastAction is
 * written before the input goes in. Every so often the player is led back to the main screen, so
 * that a run does not stay in one corner of the game.
 */
#include "autoplay/RandomPlayer.h"

#include "app/Game.h"
#include "autoplay/Hands.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

#include <algorithm>
#include <array>

namespace tide::playtest {
namespace {

constexpr float LongFrame = 1.f / 3;
constexpr int ActionsBetweenReturns = 250;

template <class Range>
const auto& PickFrom(const Range& range, RandomStream& chance)
{
    // The result refers into the range, which must outlive it and must not be empty; the callers
    // with a list of targets test for that first.
    return range[static_cast<std::size_t>(chance.Range(0, static_cast<int>(range.size())))];
}

} // namespace

RandomPlayer::RandomPlayer(Harness& game, std::uint64_t seed) : game(game), chance(seed)
{
    // Seed 4 begins with 20000 diamonds, seed 5 with 300, and seed 6 with the untouched save. The
    // values must be in place before Start.
    if (seed % 3 != 0) {
        Preferences::SetInt("HasGuide", 1);
        Preferences::SetString("Diamond", seed % 3 == 1 ? "20000" : "300");
        for (int world = 1; world <= 6; ++world)
            Preferences::SetString(fmt::format("{}_Gold", world), seed % 3 == 1 ? "50000000" : "5000");
    }
    game.Start();
}

void RandomPlayer::Play(int actions)
{
    for (int i = 0; i < actions; ++i) {
        // The count runs on across calls of Play. If the state is not Main at action 250, the next
        // chance comes at 500.
        if (++actionsDone % ActionsBetweenReturns == 0 && GameStateName() == "Main")
            ReturnToMainScreen();
        Act();
        Check();
    }
}

void RandomPlayer::Act()
{
    // The limits below are cumulative, so moving one changes the shares on both sides of it. Taps
    // on targets get about 56 percent, restarts about 0.2.
    const int roll = chance.Range(0, 1000);
    if (roll < 560) {
        TapATarget();
    } else if (roll < 650) {
        lastAction = "a tap anywhere";
        // The roll is used a second time here: about one in eight of these taps is held for a
        // second.
        game.TapAt(AnyPoint(), roll % 8 == 0 ? 1 : 0);
    } else if (roll < 730) {
        lastAction = "a drag";
        const Vec2 from = AnyPoint();
        game.Drag(from, AnyPoint(), chance.Range(0.05f, 0.4f));
    } else if (roll < 760) {
        lastAction = "a pinch";
        game.Pinch(chance.Range(-400.f, 400.f));
    } else if (roll < 800) {
        VisitAPlace();
    } else if (roll < 940) {
        lastAction = "a short wait";
        game.Run(chance.Range(0.05f, 1.f), 1.f / 30);
    } else if (roll < 985) {
        lastAction = "a wait in long frames";
        game.Run(chance.Range(1.f, 30.f), LongFrame);
    } else if (roll < 997) {
        lastAction = "an absence";
        game.Away(AnyAbsence());
    } else if (roll < 999) {
        lastAction = "a restart";
        game.Restart(AnyAbsence());
    } else {
        lastAction = "a start after being killed";
        // Unlike Restart, this skips Quit, so the game gets no chance to save on its way out.
        game.Reset();
        game.Start();
    }
}

void RandomPlayer::TapATarget()
{
    const std::vector<SceneObject*> targets = Targets();
    if (targets.empty())
        return game.Run(0.2);
    const SceneObject& target = *PickFrom(targets, chance);
    // Measured before the first tap, which may remove the target; the second tap goes to the same
    // point.
    const Vec2 middle = MiddleOf(target);
    lastAction = "a tap on " + target.Path();
    game.TapAt(middle);
    if (chance.Range(0, 6) == 0)
        game.TapAt(middle);
    // About one time in three there is no wait, so the next action meets the game while it is
    // still reacting.
    if (chance.Range(0, 3) != 0)
        game.Run(0.35, 0.05f); // for a window to open
}

void RandomPlayer::VisitAPlace()
{
    // Drags alone would seldom bring the far stations and their buttons into view.
    const std::array<Vec2, 6> places{{{0, 10}, {-70, 120}, {-130, 140}, {120, 125}, {190, 110}, {185, 40}}};
    lastAction = "a look around";
    // Drawn before the test below, so that the stream moves on equally whether or not the look
    // takes place.
    const Vec2 place = PickFrom(places, chance);
    if (IsOnMainScreen())
        game.Look(place.x, place.y, 100);
}

void RandomPlayer::ReturnToMainScreen()
{
    constexpr int MostTries = 2000; // the guide takes minutes
    lastAction = "looking for the way out";
    for (int tries = 0; !IsOnMainScreen(); ++tries) {
        if (tries == MostTries)
            Fail("after action {}: no way leads out of {}", actionsDone, OpenWindowNames().back());
        const std::vector<SceneObject*> targets = Targets();
        // The missing first letter lets this match both "Close" and "close".
        const auto close = std::ranges::find_if(
            targets, [](const SceneObject* target) { return target->Name().find("lose") != std::string::npos; });
        if (close != targets.end())
            game.TapAt(MiddleOf(**close));
        else if (!targets.empty() && tries % 2 == 0)
            game.TapAt(MiddleOf(*PickFrom(targets, chance)), GameStateName() == "Guide" ? 1 : 0);
        else
            game.TapAt(AnyPoint());
        game.Run(0.5, 0.1f);
        Check();
    }
}

void RandomPlayer::CheckThatTheGameGoesOn()
{
    constexpr double LongestWaitForASale = 400; // seconds
    ReturnToMainScreen();
    lastAction = "waiting for a sale";
    const double before = CurrencyMgr::Instance().GetCoin();
    if (!game.RunUntil([&] { return CurrencyMgr::Instance().GetCoin() > before; }, LongestWaitForASale, 0.1f))
        Fail("factory {} earns nothing any more", FactoryMgr::Instance().CurFactoryID());
    Check();
}

void RandomPlayer::Check()
{
    for (const std::string& error : game.TakeErrors())
        Fail("action {}, {}: {}", actionsDone, lastAction, error);

    const auto checkPurse = [&](std::string_view name, double amount) {
        // Every comparison with NaN is false, so the test for a negative amount would let it
        // through by itself.
        if (!std::isfinite(amount) || amount < 0)
            Fail("action {}, {}: {} is {}", actionsDone, lastAction, name, amount);
    };
    checkPurse("the number of diamonds", CurrencyMgr::Instance().Diamond());
    for (const auto& [id, factory] : FactoryMgr::Instance().factoryDic)
        checkPurse("a factory's cash", CurrencyMgr::Instance().GetCoin(id));

    for (const std::string& name : OpenWindowNames())
        windowsSeen.insert(name);
}

Vec2 RandomPlayer::AnyPoint()
{
    // Drawn in a statement of its own, because C++ leaves the order of arguments open and x must
    // get the first value.
    const float x = chance.Value();
    return Vec2(x, chance.Value()) * Screen::Size();
}

double RandomPlayer::AnyAbsence()
{
    constexpr double Hour = 3600, Day = 24 * Hour;
    // A day stands here twice, which doubles its chance.
    constexpr std::array Seconds{5., 90., 600., 3 * Hour, Day, Day, 9 * Day, -Hour, -2 * Day, 3650 * Day, -3650 * Day};
    // With the clock at 300,000,000, a draw of ten years back is cut to -299,913,600, which leaves
    // the clock one day after the start of 1970.
    return std::max(PickFrom(Seconds, chance), Day - WallClock::UnixSeconds()); // no clock can be set before 1970
}

} // namespace tide::playtest
