/*
 * Shows a level with its bar, and counts through levels by a chain of tweens. FillStep starts one
 * tween, whose end leads through GainLevel to the next FillStep, or, at the goal's level, to the
 * caller's callback. The level on screen is kept in shownLv, from which a count goes on.
 */
#include "cards/windows/PieceBar.h"

#include "framework/tools/Util.h"
#include "framework/widgets/ZoomMgr.h"

namespace tide {
namespace {

constexpr float LevelPunch = 1.35f;

} // namespace

void PieceBar::Show(const CardProgress& progress, std::string_view levelFormat)
{
    Stop();
    shownLv = progress.lv;
    Util::SetText(&level, levelFormat, shownLv);
    fill.SetFill(progress.Fill());
    pieces.SetText(progress.PieceText());
    pieces.Object().SetActive(true);
}

void PieceBar::ShowStart(int lv, const CardProgress& goal)
{
    Show({.lv = lv});
    pieces.SetText(goal.PieceText());
    pieces.Object().SetActive(lv >= goal.lv);
}

void PieceBar::CountTo(const CardProgress& goal, std::function<void()> done)
{
    Stop();
    target = goal;
    onDone = std::move(done);
    pieces.SetText(goal.PieceText());
    FillStep();
}

void PieceBar::FillStep()
{
    const bool levelsLeft = shownLv < target.lv;
    pieces.Object().SetActive(!levelsLeft);
    // The time follows the distance that is left: from 0.4 to full takes 0.6 * 0.25 = 0.15
    // seconds.
    if (levelsLeft)
        filling = FillTo(1, (1 - fill.Fill()) * FullBarTime).OnComplete([this] { GainLevel(); });
    else
        filling = FillTo(target.Fill(), target.Fill() * FullBarTime).OnComplete(std::move(onDone));
}

void PieceBar::GainLevel()
{
    Util::SetText(&level, SpacedLevel, ++shownLv);
    ZoomMgr::Zoom(*level.Object().Parent(), FullBarTime, 1, LevelPunch, 1);
    // Has to come before FillStep, which starts its tween from the present fill.
    fill.SetFill(0);
    FillStep();
}

Tween PieceBar::FillTo(float amount, float seconds)
{
    return Tweens::Value(fill.Object(), fill.Fill(), amount, seconds, [this](float now) { fill.SetFill(now); });
}

} // namespace tide
