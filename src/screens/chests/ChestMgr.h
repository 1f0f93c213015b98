// Every kind of chest, the day's free chests, and the free manager chest that comes back every few minutes.
#pragma once

#include "screens/chests/ChestInfo.h"

#include <cstdint>
#include <memory>

namespace tide {

class ChestMgr : public Singleton<ChestMgr> {
public:
    static constexpr int MaxFreeCount = 5;                ///< free chests a day
    static constexpr std::int64_t FreeMgrChestTime = 300; ///< seconds between free manager chests

    /// A second call changes nothing.
    void Init();

    /// In table order, which is that of the shop's cells.
    OrderedMap<ChestRarity, ChestInfo>& Chests() { return chestInfoDic; }
    /// Null when the table has no such chest.
    ChestInfo* GetChestInfo(ChestRarity rarity) { return chestInfoDic.Find(rarity); }
    void AddChest(ChestRarity rarity);

    /// Free chests left to claim today.
    int FreeCount() const { return freeCount; }
    /// Moves one of them to the stock, if one is left.
    void GetFreeChest();
    void RefreshFreeChest();
    /// Seconds until the free chests come back, at midnight UTC on a date that has not had them. When that time has
    /// come, asking refills them.
    std::int64_t GetRefreshTime();

    /// The free manager chest is switched on, which the guide does.
    bool OpenSystem() const { return openSystem; }
    void SetOpenSystem(bool open);
    bool CanGetFreeMgrChest();
    void OpenFreeMgrChest();

    /// Rolls a chest of that kind and opens the chest window. What the window has not paid by the time the game is
    /// saved is paid then; until it is paid it is owed in the save.
    void Reveal(const ChestInfo& chest);
    /// Null until a chest has been opened.
    const std::shared_ptr<OpenedChest>& LastOpened() const { return lastOpened; }

private:
    void SetFreeCount(int count);
    void ApplyUnrevealed();

    OrderedMap<ChestRarity, ChestInfo> chestInfoDic;
    std::shared_ptr<OpenedChest> lastOpened;
    bool openSystem = false;
    int freeCount = 0;
    int latestDay = 0; ///< the latest date that had its free chests, as days since 1970-01-01 by UTC
    std::int64_t freeMgrChestLastDate = 0;
};

} // namespace tide
