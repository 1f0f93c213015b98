// A manager position of one world. It holds at most one card, whose skills then count in that world.
#pragma once

#include "framework/Enums.h"

#include <string>

namespace tide {

class ManagerCardInfo;

class ManagerPosInfo {
public:
    static constexpr int NoCard = 0;

    /// Reads its card from the save.
    ManagerPosInfo(int worldID, ManagerCardType type, int index);

    const int worldID;
    const ManagerCardType type; ///< All, except in saves from when each department had positions of its own
    const int index;            ///< from 1

    int AssignMgrCardID() const { return assignMgrCardID; }
    /// Null while the position is empty.
    ManagerCardInfo* Card() const;

    /// Frees the card that was here and puts in the given one, which must hold no other position of this world.
    void AssignMgr(int cardIndex);
    /// Drops a saved card index that turned out to be wrong, and leaves that card as it is.
    void Forget();

private:
    std::string SaveKey() const;
    void SetCardID(int cardIndex);

    int assignMgrCardID;
};

} // namespace tide
