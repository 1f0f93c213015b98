// The chance in a chest: which cards it holds and how its pieces are shared among them.
#pragma once

#include "framework/tables/RewardRows.h"

#include <vector>

namespace tide {

/// The card that the free manager chest gives to a player who has none.
inline constexpr int FirstManagerIndex = 3005;

struct CardPieces {
    int cardIndex;
    int pieces;
};

/// Different cards, each with at least one piece and together with the row's `CardCount`.
std::vector<CardPieces> RollChestCards(const RefChest& chest);

} // namespace tide
