// One manager card. Its first piece unlocks it and further pieces raise its level, and with it its skills.
#pragma once

#include "cards/CardProgress.h"
#include "framework/tables/CardRows.h"

#include <map>
#include <vector>

namespace tide {

class ManagerCardInfo {
public:
    static constexpr int MaxLv = 30;

    explicit ManagerCardInfo(const RefManagerCard& row);
    ManagerCardInfo(const ManagerCardInfo&) = delete;

    const RefManagerCard& refCard;
    const std::vector<const RefManagerCardSkill*> skillList;

    bool IsUnlock() const { return lv > 0; }
    int Lv() const { return lv; }
    CardProgress Progress() const { return {lv, piece, nextRefLv ? nextRefLv->Exp : 0}; }
    float GetPieceProgress() const { return Progress().Fill(); }

    /// Unlocks the card if need be, then raises it by as many levels as its pieces pay for.
    void AddPiece(int count);

    /// As a fraction, whether or not the card is owned or at work.
    float GetSkillEffect(ManagerCardSkill skill) const;

    /// The 1-based index of the position that the card holds in that world; 0 for none.
    int GetAssignID(int worldID) const;
    /// The same for the world on screen.
    int GetAssignID() const;
    /// Only keeps the record. To move a card, use `ManagerPosInfo::AssignMgr`.
    void Assign(int posID, int worldID);

private:
    void Unlock();
    void Upgrade();
    void SetLv(int newLv);
    void SetPiece(int count);
    void RefreshRefLv();

    int lv = 0;
    int piece = 0;
    const RefManagerCardLv* nextRefLv = nullptr; ///< null at the maximum
    std::map<int, int> assignPosIDDic;           ///< by world
};

} // namespace tide
