// A reward that the player has been given but not yet received, as the save holds it until it is paid.
#pragma once

namespace tide {

enum class OwedKind { Cash, Diamonds, Pieces };

struct OwedReward {
    OwedKind kind = OwedKind::Cash;
    double amount = 0; ///< cash, diamonds or pieces
    int id = 0;        ///< for cash the world whose purse it fills, for pieces the card's index
};

} // namespace tide
