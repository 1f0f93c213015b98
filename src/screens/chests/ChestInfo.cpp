/*
 * Keeps the saved stock of one kind of chest and works out what such a chest holds. Buying adds to
 * the stock and takes diamonds; opening takes one from the stock, unless it is free, and hands
 * this object to ChestMgr. Its Reveal calls back into GetRewardList for the cards and the cash.
 */
#include "screens/chests/ChestInfo.h"

#include "cards/ManagerCardMgr.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/services/WholeStep.h"
#include "framework/bus/ReportMission.h"
#include "framework/save/LocalSave.h"
#include "framework/tables/TextRows.h"
#include "screens/chests/ChestMgr.h"
#include "screens/chests/ChestRoll.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {

std::string ChestTitle(ChestRarity rarity)
{
    // FreeMgr is looked up as "Manager"; the other rarities go by their own enum name.
    return Format("{0} Chest", RefLanguage::GetValue(rarity == ChestRarity::FreeMgr ? "Manager" : EnumName(rarity)));
}

// SaveKey reads refChest, so that member has to be declared before chestCount, as members are
// initialised in the order of their declaration.
ChestInfo::ChestInfo(const RefChest& row) : refChest(row), chestCount(LocalSave::GetInt(SaveKey(), 0, {0})) {}

void ChestInfo::AddChest(int count)
{
    // The sum is formed as a double, since adding two ints could overflow before ToInt sees the
    // result.
    chestCount = ToInt(static_cast<double>(chestCount) + count);
    LocalSave::SetInt(SaveKey(), chestCount);
}

bool ChestInfo::CanBuy() const
{
    return CurrencyMgr::Instance().Diamond() >= refChest.BaseCost;
}

void ChestInfo::BuyChest()
{
    if (!CanBuy())
        return;
    const WholeStep step;
    AddChest(); // first, so that a listener of the diamonds that throws leaves the purchase whole
    CurrencyMgr::Instance().AddDiamond(-refChest.BaseCost);
}

void ChestInfo::OpenChest(bool isFree)
{
    const WholeStep step;
    if (!isFree) {
        if (chestCount <= 0)
            return;
        AddChest(-1);
    }
    ChestMgr::Instance().Reveal(*this);
    ReportMission(MissionType::OpenChest, 1);
}

double ChestInfo::CashReward() const
{
    constexpr double SecondsPerMinute = 60;
    // CashRewardTime is in minutes. An income of 10 a second and a time of 30 give 10 * 30 * 60 =
    // 18000.
    return FactoryMgr::Instance().CurPerSecondIncome() * refChest.CashRewardTime * SecondsPerMinute;
}

std::vector<ChestRewardData> ChestInfo::GetRewardList() const
{
    std::vector<ChestRewardData> rewards;
    // A rolled card that ManagerCardMgr does not know is left out, together with its pieces.
    for (const auto [cardIndex, pieces] : RollChestCards(refChest))
        if (const ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(cardIndex))
            rewards.push_back({ChestRewardType::Manager, cardIndex, static_cast<double>(pieces), card->Progress()});
    // Without income there is no cash entry at all, rather than one of zero.
    if (const double cash = CashReward(); cash > 0)
        rewards.push_back({ChestRewardType::Cash, 0, cash});
    return rewards;
}

std::string ChestInfo::SaveKey() const
{
    return Format("{0}_ChestCount", refChest.Index);
}

} // namespace tide
