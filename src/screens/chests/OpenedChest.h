// The rewards of a chest from the moment it leaves the stock until all of them are paid. Each is paid exactly once, and
// is in the save as owed until then.
#pragma once

#include "cards/CardProgress.h"
#include "framework/tables/RewardRows.h"

#include <vector>

namespace tide {

enum class ChestRewardType { Manager, Cash };

struct ChestRewardData {
    ChestRewardType rewardType = ChestRewardType::Manager;
    int rewardID = 0;       ///< the card's index
    double rewardCount = 0; ///< pieces or cash
    /// The card as it was when the chest was opened. A reveal starts from here: the pieces may be paid by then.
    CardProgress cardBefore{};

    bool IsCard() const { return rewardType == ChestRewardType::Manager; }
    bool IsNewCard() const { return IsCard() && cardBefore.lv == 0; }
};

class OpenedChest {
public:
    OpenedChest(const RefChest& row, std::vector<ChestRewardData> rewards);

    const RefChest& refChest;
    const std::vector<ChestRewardData> rewardList;

    /// Pays that reward, unless it has been paid.
    void Apply(std::size_t index);
    void ApplyAll();

private:
    std::vector<int> debts; ///< the number of each reward's debt; 0 once paid
};

} // namespace tide
