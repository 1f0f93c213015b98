/*
 * Builds every card and every world's group from the tables, then serves lookups and lists over
 * them. The groups and the returned lists hold pointers into cardDic, so the cards must stay where
 * they are. Changes come in from below: a card reports its unlock through MgrCardCountChange and a
 * position reports its holder through Assign, and both are sent on as messages.
 */
#include "cards/ManagerCardMgr.h"

#include "engine/core/Random.h"
#include "framework/bus/ReportMission.h"
#include "framework/tables/FactoryRows.h"

#include <algorithm>

namespace tide {
namespace {

struct RarityLook {
    std::string_view sprite;
    Colour colour;
};

constexpr RarityLook LookOf(ManagerCardRarity rarity)
{
    switch (rarity) {
    case ManagerCardRarity::Rare:
        return {"charIconBg02", Colour::Hex(0xFFA2BD)};
    case ManagerCardRarity::Epic:
        return {"charIconBg03", Colour::Hex(0xE6A7FF)};
    default:
        return {"charIconBg01", Colour::Hex(0x58E8FF)};
    }
}

} // namespace

void ManagerCardMgr::Init()
{
    // The worlds come first, because each card below is added to the group of every world.
    for (const auto& [worldID, row] : RefWorld::Rows())
        worldGroupDic.try_emplace(worldID, worldID);

    for (const auto& [index, row] : RefManagerCard::Rows()) {
        ManagerCardInfo& card = cardDic.try_emplace(index, row).first->second;
        // Cards already owned in the save are counted silently; later unlocks are counted by
        // MgrCardCountChange.
        curMgrCardCount += card.IsUnlock() ? 1 : 0;
        for (auto& [worldID, world] : worldGroupDic)
            world.AddCard(row.ManagerCardType, card);
    }

    // This waits for all the cards: setting up positions can call back into Assign, which looks
    // the card up in cardDic, and it compares every card with the positions.
    for (auto& [worldID, world] : worldGroupDic)
        world.InitTotalPos();
}

const RefManagerCardLv* ManagerCardMgr::GetRefLv(ManagerCardRarity rarity, int lv)
{
    // A search through the whole table; the first row that matches both values wins.
    for (const auto& [index, row] : RefManagerCardLv::Rows())
        if (row.Rarity == rarity && row.Level == lv)
            return &row;
    return nullptr;
}

std::vector<int> ManagerCardMgr::GetRarityList(ManagerCardRarity rarity) const
{
    std::vector<int> indexes;
    for (const auto& [index, card] : cardDic)
        if (card.refCard.Rarity == rarity)
            indexes.push_back(index);
    return indexes;
}

std::vector<int> ManagerCardMgr::GetChestManagerCardList(std::span<const RarityCount> counts) const
{
    std::vector<int> drawn;
    for (const auto [rarity, count] : counts) {
        // The deck is made anew for each entry, so a rarity should be listed once if all the cards
        // are to differ.
        std::vector<int> deck = GetRarityList(rarity);
        // A picked card leaves the deck and cannot come twice. Asking for 3 from a deck of 2 ends
        // after 2, and a count of 0 or less draws nothing.
        for (int i = 0; i < count && !deck.empty(); ++i) {
            const auto pick = deck.begin() + Random::Range(0, static_cast<int>(deck.size()));
            drawn.push_back(*pick);
            deck.erase(pick);
        }
    }
    return drawn;
}

std::vector<ManagerCardInfo*> ManagerCardMgr::GetUnlockList(bool isUnlock)
{
    std::vector<ManagerCardInfo*> cards;
    for (auto& [index, card] : cardDic)
        if (card.IsUnlock() == isUnlock)
            cards.push_back(&card);
    return cards;
}

std::vector<ManagerCardInfo*> ManagerCardMgr::GetTypeList(ManagerCardType type, int worldID)
{
    std::vector<ManagerCardInfo*> cards;
    // The list is taken by value, so that sorting leaves the department's own group in table
    // order. The sort is stable, which keeps table order among cards of equal rarity.
    const auto appendRarestFirst = [&cards](std::vector<ManagerCardInfo*> more) {
        std::ranges::stable_sort(more, std::greater(), [](const auto* card) { return card->refCard.Rarity; });
        cards.insert(cards.end(), more.begin(), more.end());
    };

    // A type that no card has, as is expected of All, has no group and leads to the full list. So
    // does an unknown world.
    if (const ManagerCardGroup* department = GetGroup(type, worldID)) {
        appendRarestFirst(*department);
    } else {
        appendRarestFirst(GetUnlockList(true));
        appendRarestFirst(GetUnlockList(false));
    }
    return cards;
}

const ManagerCardGroup* ManagerCardMgr::GetGroup(ManagerCardType type, int worldID) const
{
    const ManagerCardWorldGroup* world = worldGroupDic.Find(worldID);
    return world ? world->GetGroup(type) : nullptr;
}

void ManagerCardMgr::Assign(int cardIndex, int posID, int worldID)
{
    // An index without a card, such as NoCard, is passed over, so ManagerPosInfo::AssignMgr need
    // not check whether the position was empty.
    if (ManagerCardInfo* card = GetCardInfo(cardIndex)) {
        // Recorded before the message goes out, because ManagerCardReader sums from these records
        // when it hears it.
        card->Assign(posID, worldID);
        Send::SendMsg(SendType::MgrCardAssignChange, card->refCard.ManagerCardType);
    }
}

void ManagerCardMgr::MgrCardCountChange()
{
    ++curMgrCardCount;
    Send::SendMsg(SendType::MgrCardCountChange);
    // NewManager is given the running total, UpgradeManager a single step; an unlock thus counts
    // for both missions.
    ReportMission(MissionType::NewManager, curMgrCardCount);
    ReportMission(MissionType::UpgradeManager, 1);
}

std::string_view ManagerCardMgr::GetRarityBG(ManagerCardRarity rarity)
{
    return LookOf(rarity).sprite;
}
Colour ManagerCardMgr::GetBGRarityColor(ManagerCardRarity rarity)
{
    return LookOf(rarity).colour;
}

} // namespace tide
