// The managers of one world: its row of positions, which diamonds extend, and the cards by department.
#pragma once

#include "cards/ManagerPosInfo.h"
#include "engine/core/OrderedMap.h"

#include <deque>
#include <vector>

namespace tide {

/// The cards of one department, in table order.
using ManagerCardGroup = std::vector<ManagerCardInfo*>;

class ManagerCardWorldGroup {
public:
    explicit ManagerCardWorldGroup(int worldID) : worldID(worldID) {}

    const int worldID;

    void AddCard(ManagerCardType type, ManagerCardInfo& card) { groupDic[type].push_back(&card); }
    /// Sets up the positions, once every card has been added. A new game has one for each department.
    void InitTotalPos();

    /// Null when no card is of that department.
    const ManagerCardGroup* GetGroup(ManagerCardType type) const { return groupDic.Find(type); }

    int PosCount() const { return static_cast<int>(totalPosList.size()); }
    /// `index` is from 1. Positions never move, so the reference is good for the whole run.
    ManagerPosInfo& GetPos(int index) { return totalPosList.at(static_cast<std::size_t>(index - 1)); }

    /// The price of the next position, in diamonds.
    int GetPosCost() const;
    /// The player can pay for it.
    bool CanAddPos() const;
    /// There is a position for every card.
    bool IsMaxPos() const;
    /// Buys a position; does nothing when it cannot be paid or is not needed.
    void AddPos();

private:
    void MoveDepartmentPositions();
    void MatchCardsToPositions();
    void GrowTo(int count);
    std::string CountKey() const;

    OrderedMap<ManagerCardType, ManagerCardGroup> groupDic;
    std::deque<ManagerPosInfo> totalPosList;
};

} // namespace tide
