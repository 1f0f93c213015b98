/*
 * Records each reward of a chest as a debt in OwedRewards on construction, and pays those debts by
 * index, singly or all together.
 */
#include "screens/chests/OpenedChest.h"

#include "screens/fly/OwedRewards.h"

#include <utility>

namespace tide {

OpenedChest::OpenedChest(const RefChest& row, std::vector<ChestRewardData> rewards)
    : refChest(row), rewardList(std::move(rewards))
{
    // Keeps debts parallel to rewardList, so one index serves both.
    for (const ChestRewardData& reward : rewardList)
        debts.push_back(reward.IsCard()
                            ? OwedRewards::Instance().Owe(OwedKind::Pieces, reward.rewardCount, reward.rewardID)
                            : OwedRewards::Instance().Owe(OwedKind::Cash, reward.rewardCount));
}

void OpenedChest::Apply(std::size_t index)
{
    // The number is cleared before paying, so a repeated call passes 0, which pays nothing. An
    // index out of range throws.
    OwedRewards::Instance().Pay(std::exchange(debts.at(index), 0));
}

void OpenedChest::ApplyAll()
{
    for (std::size_t index = 0; index < rewardList.size(); ++index)
        Apply(index);
}

} // namespace tide
