/*
 * Runs one world's row of positions: its length, the price of the next one and the match with the
 * cards. InitTotalPos loads the row, or makes it from the positions by department, and then brings
 * the cards' records into line. The row only ever grows, through GrowTo, and each position reads
 * its own card from the save as it is made.
 */
#include "cards/ManagerCardWorldGroup.h"

#include "cards/ManagerCardInfo.h"
#include "engine/core/Format.h"
#include "engine/services/WholeStep.h"
#include "framework/save/LocalSave.h"
#include "simulation/currency/CurrencyMgr.h"

#include <algorithm>

namespace tide {
namespace {

constexpr int BasePosCost = 50; // diamonds
constexpr int PosCostStep = 20;
constexpr int PositionsAtBaseCost = 4;
constexpr int MaxDepartmentPositions = 5;

int CardCount()
{
    return static_cast<int>(RefManagerCard::Rows().size());
}

} // namespace

void ManagerCardWorldGroup::InitTotalPos()
{
    // The limit allows for a moved row that is longer than the number of cards: with 12 cards in 4
    // departments it is max(12, 20) = 20.
    const int most = std::max(CardCount(), MaxDepartmentPositions * static_cast<int>(groupDic.size()));
    GrowTo(LocalSave::GetInt(CountKey(), 0, {0, most}));
    if (totalPosList.empty())
        MoveDepartmentPositions();
    MatchCardsToPositions();
}

int ManagerCardWorldGroup::GetPosCost() const
{
    // The first 4 positions do not raise the price: with 4 the next costs 50, with 5 it costs 70,
    // with 7 it costs 110.
    return BasePosCost + PosCostStep * std::max(PosCount() - PositionsAtBaseCost, 0);
}

bool ManagerCardWorldGroup::CanAddPos() const
{
    return GetPosCost() <= CurrencyMgr::Instance().Diamond();
}
bool ManagerCardWorldGroup::IsMaxPos() const
{
    return PosCount() >= CardCount();
}

void ManagerCardWorldGroup::AddPos()
{
    if (IsMaxPos() || !CanAddPos())
        return;
    const WholeStep step;
    // Paid before the row grows, because the price follows its length: with 5 positions 70 is
    // taken, but after growing it would be 90.
    CurrencyMgr::Instance().AddDiamond(-GetPosCost());
    GrowTo(PosCount() + 1);
    // A new position loads whatever card the save has under its index; clearing it makes a bought
    // position start empty.
    totalPosList.back().Forget();
    LocalSave::SetInt(CountKey(), PosCount());
}

/// Older saves kept positions by department. They become one row, with their cards at its front.
void ManagerCardWorldGroup::MoveDepartmentPositions()
{
    int total = 0;
    std::vector<int> movedCards;
    for (const auto& [type, cards] : groupDic) {
        // Without a saved count a department has 1 position, which is how a new game gets its
        // first row.
        const int count =
            LocalSave::GetInt(Format("{0}_{1}_MgrCardPosCount", worldID, type), 1, {0, MaxDepartmentPositions});
        total += count;
        for (int index = 1; index <= count; ++index) {
            ManagerPosInfo old(worldID, type, index);
            if (old.AssignMgrCardID() == ManagerPosInfo::NoCard)
                continue;
            movedCards.push_back(old.AssignMgrCardID());
            // The card is freed here, before it enters the new row. Done afterwards, this would
            // reset the card's new record to 0.
            old.AssignMgr(ManagerPosInfo::NoCard);
        }
    }

    GrowTo(total);
    LocalSave::SetInt(CountKey(), total);
    // Each old position gave at most one card, so movedCards is never longer than the row.
    for (std::size_t i = 0; i < movedCards.size(); ++i)
        totalPosList[i].AssignMgr(movedCards[i]);
}

/// The save holds each assignment twice, with the position and with the card. Where the two differ the position holds,
/// or a card could work without a position, or be impossible to free.
void ManagerCardWorldGroup::MatchCardsToPositions()
{
    for (const auto& [type, cards] : groupDic) {
        for (ManagerCardInfo* card : cards) {
            // The first position that names an unlocked card keeps it. If 2 and 4 both name it, 4
            // is cleared and the card records 2; a locked card loses both and records 0.
            int held = 0;
            for (ManagerPosInfo& position : totalPosList) {
                if (position.AssignMgrCardID() != card->refCard.Index)
                    continue;
                if (held == 0 && card->IsUnlock())
                    held = position.index;
                else
                    position.Forget();
            }
            // Written on the card directly, so no message is sent during setup.
            if (card->GetAssignID(worldID) != held)
                card->Assign(held, worldID);
        }
    }
}

void ManagerCardWorldGroup::GrowTo(int count)
{
    while (PosCount() < count)
        totalPosList.emplace_back(worldID, ManagerCardType::All, PosCount() + 1);
}

std::string ManagerCardWorldGroup::CountKey() const
{
    return Format("{0}_All_MgrCardPosCount", worldID);
}

} // namespace tide
