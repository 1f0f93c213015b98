// Every manager card and the positions of every world, with the lists that chests draw from and windows show.
#pragma once

#include "cards/ManagerCardInfo.h"
#include "cards/ManagerCardWorldGroup.h"
#include "engine/core/Colour.h"

#include <span>

namespace tide {

/// How many different cards of one rarity a chest holds.
struct RarityCount {
    ManagerCardRarity rarity;
    int count;
};

class ManagerCardMgr : public Singleton<ManagerCardMgr> {
public:
    void Init();

    /// Null when no card has that index.
    ManagerCardInfo* GetCardInfo(int index) { return cardDic.Find(index); }
    /// The row that prices the step up to `lv`, or null.
    static const RefManagerCardLv* GetRefLv(ManagerCardRarity rarity, int lv);

    /// Card indexes, in table order.
    std::vector<int> GetRarityList(ManagerCardRarity rarity) const;
    /// Draws different cards for a chest. A rarity with too few cards gives all that it has.
    std::vector<int> GetChestManagerCardList(std::span<const RarityCount> counts) const;
    /// The owned cards, or the others, in table order.
    std::vector<ManagerCardInfo*> GetUnlockList(bool isUnlock);
    /// The cards to pick from: a department's, rarest first, or for All every card, the owned ones before the others.
    std::vector<ManagerCardInfo*> GetTypeList(ManagerCardType type, int worldID);

    /// Null when there is no such world.
    ManagerCardWorldGroup* GetWorldGroup(int worldID) { return worldGroupDic.Find(worldID); }
    const ManagerCardGroup* GetGroup(ManagerCardType type, int worldID) const;
    /// Records and announces the position of a card; for `ManagerPosInfo::AssignMgr`.
    void Assign(int cardIndex, int posID, int worldID);

    /// The number of cards owned.
    int CurMgrCardCount() const { return curMgrCardCount; }
    /// Counts and announces a card that has just been unlocked.
    void MgrCardCountChange();
    bool IsNewMgrEnable() const { return true; }

    /// A sprite of "UI/charIconBg".
    static std::string_view GetRarityBG(ManagerCardRarity rarity);
    static Colour GetBGRarityColor(ManagerCardRarity rarity);

private:
    OrderedMap<int, ManagerCardInfo> cardDic;
    OrderedMap<int, ManagerCardWorldGroup> worldGroupDic;
    int curMgrCardCount = 0;
};

} // namespace tide
