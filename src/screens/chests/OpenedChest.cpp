#include "screens/chests/OpenedChest.h"

#include "cards/ManagerCardMgr.h"
#include "engine/core/Numbers.h"
#include "simulation/currency/CurrencyMgr.h"

namespace tide {

OpenedChest::OpenedChest(const RefChest& row, std::vector<ChestRewardData> rewards)
    : refChest(row), rewardList(std::move(rewards)), applied(rewardList.size())
{
}

void OpenedChest::Apply(std::size_t index)
{
    if (applied.at(index))
        return;
    applied[index] = true;

    const ChestRewardData& reward = rewardList[index];
    if (reward.rewardType == ChestRewardType::Cash)
        CurrencyMgr::Instance().AddCoin_reward(reward.rewardCount);
    else if (ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(reward.rewardID))
        card->AddPiece(ToInt(reward.rewardCount));
}

void OpenedChest::ApplyAll()
{
    for (std::size_t index = 0; index < rewardList.size(); ++index)
        Apply(index);
}

} // namespace tide
