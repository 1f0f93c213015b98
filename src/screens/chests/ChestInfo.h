// One kind of chest: the player's stock of it, buying one and opening one.
#pragma once

#include "screens/chests/OpenedChest.h"

namespace tide {

/// "Epic Chest".
std::string ChestTitle(ChestRarity rarity);

class ChestInfo {
public:
    explicit ChestInfo(const RefChest& row);

    const RefChest& refChest;

    /// Unopened chests in stock.
    int ChestCount() const { return chestCount; }
    void AddChest(int count = 1);

    bool CanBuy() const;
    /// Adds one to the stock for diamonds; does nothing when the player has too few.
    void BuyChest();
    /// Takes one from the stock, unless `isFree`, and shows its rewards. Does nothing when the stock is empty.
    void OpenChest(bool isFree);

    /// The cash in such a chest, for the factory on screen.
    double CashReward() const;
    /// Rolls the cards; the cash comes last.
    std::vector<ChestRewardData> GetRewardList() const;

private:
    std::string SaveKey() const;

    int chestCount;
};

} // namespace tide
