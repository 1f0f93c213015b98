/*
 * Keeps which card holds one position and saves each change under a key of world, type and index.
 * AssignMgr also updates the cards' records through ManagerCardMgr, while Forget touches the
 * position alone.
 */
#include "cards/ManagerPosInfo.h"

#include "cards/ManagerCardMgr.h"
#include "engine/core/Format.h"
#include "framework/save/LocalSave.h"

namespace tide {

// SaveKey reads the three members before it, so assignMgrCardID must stay declared after them.
ManagerPosInfo::ManagerPosInfo(int worldID, ManagerCardType type, int index)
    : worldID(worldID), type(type), index(index), assignMgrCardID(LocalSave::GetInt(SaveKey(), NoCard))
{
}

ManagerCardInfo* ManagerPosInfo::Card() const
{
    return ManagerCardMgr::Instance().GetCardInfo(assignMgrCardID);
}

void ManagerPosInfo::AssignMgr(int cardIndex)
{
    // The position changes first: windows redraw it as soon as they hear that a card was freed.
    const int previous = assignMgrCardID;
    SetCardID(cardIndex);
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    // Freeing comes before placing: if the same card is put in again, its record ends as this
    // index and not as 0.
    cards.Assign(previous, 0, worldID);
    cards.Assign(cardIndex, index, worldID);
}

void ManagerPosInfo::Forget()
{
    if (assignMgrCardID != NoCard)
        SetCardID(NoCard);
}

std::string ManagerPosInfo::SaveKey() const
{
    return Format("{0}_{1}_{2}_AssignMgrCardID", worldID, type, index);
}

void ManagerPosInfo::SetCardID(int cardIndex)
{
    assignMgrCardID = cardIndex;
    LocalSave::SetInt(SaveKey(), cardIndex);
}

} // namespace tide
