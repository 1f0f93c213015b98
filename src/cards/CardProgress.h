// Where a card stands on its way to the next level: all that a piece bar shows.
#pragma once

#include <string>

namespace tide {

struct CardProgress {
    int lv = 0; ///< 0 while the card is not owned
    int piece = 0;
    int nextExp = 0; ///< the pieces that the next level takes; 0 at the maximum

    bool IsMax() const { return nextExp <= 0; }
    /// From 0 to 1; 0 at the maximum.
    float Fill() const { return IsMax() ? 0 : static_cast<float>(piece) / static_cast<float>(nextExp); }
    /// "3/5", or "Max".
    std::string PieceText() const { return IsMax() ? "Max" : std::to_string(piece) + "/" + std::to_string(nextExp); }
};

} // namespace tide
