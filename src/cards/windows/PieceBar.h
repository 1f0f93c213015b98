// A card's level and its bar of pieces, standing still or counting up through the levels just gained.
#pragma once

#include "cards/CardProgress.h"
#include "engine/animation/Tween.h"

#include <functional>
#include <string_view>

namespace tide {

class Image;
class Label;

class PieceBar {
public:
    static constexpr float FullBarTime = 0.25f; ///< seconds
    static constexpr std::string_view TightLevel = "Lv{0}", SpacedLevel = "Lv {0}";

    PieceBar(Image& fill, Label& level, Label& pieces) : fill(fill), level(level), pieces(pieces) {}
    /// Its tweens point at it, so it stays where it was made.
    PieceBar(const PieceBar&) = delete;

    /// Also stops a count that is under way.
    void Show(const CardProgress& progress, std::string_view levelFormat = TightLevel);
    /// The start of a count: `lv` and an empty bar, with `goal`'s pieces hidden while levels are still to come.
    void ShowStart(int lv, const CardProgress& goal);
    /// Goes on from what is shown: fills the bar once for each level up to `goal`'s, and then to its pieces.
    void CountTo(const CardProgress& goal, std::function<void()> done = {});
    /// A count that is stopped never calls back.
    void Stop() { filling.Kill(); }

private:
    void FillStep();
    void GainLevel();
    Tween FillTo(float amount, float seconds);

    Image& fill;
    Label& level;
    Label& pieces;

    int shownLv = 0;
    CardProgress target;
    std::function<void()> onDone;
    Tween filling;
};

} // namespace tide
