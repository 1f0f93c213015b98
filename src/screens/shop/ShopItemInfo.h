// An item of the shop. All are time warps: they pay some minutes of income at once, and can be bought again and again.
#pragma once

#include "framework/tables/RewardRows.h"

namespace tide {

enum class ShopItemState { InUse, CanUse, Lock };

class ShopItemInfo {
public:
    explicit ShopItemInfo(const RefShop& row);

    const RefShop& refShop;
    const ShopItemState itemState;

    /// What the time warp would pay the factory on screen.
    double WarpCash() const;
    /// The player can pay for it.
    bool CanUnLock() const;
    /// Buys it; does nothing when the player cannot pay.
    void UnLock() const;
};

} // namespace tide
