// The missions of one world: three slots, refilled together once all three are collected.
#pragma once

#include "screens/missions/MissionInfo.h"

#include <span>
#include <vector>

namespace tide {

class MissionGroup {
public:
    static constexpr int SlotCount = 3;

    /// Offers the table's rows of the world `rowsOfWorld`, which may be another than its own.
    MissionGroup(int worldID, int rowsOfWorld);
    MissionGroup(const MissionGroup&) = delete;

    const int worldID;

    /// The slots never move: a refill changes what they hold.
    std::span<MissionInfo> Slots() { return curMissionList; }
    /// Null when the group has no such row.
    MissionData* GetMissionData(int missionID);

    /// How often all three missions have been collected.
    int CompleteGroupCount() const { return completeGroupCount; }
    bool IsAllComplete() const;
    /// Counts the group and refills its slots, if all are collected. Says whether they were.
    bool AllComplete();

    void AddValue(MissionType type, double value);

private:
    void SetMissionInfo(MissionInfo& slot);
    std::string CountKey() const;

    std::vector<MissionData> missionDataList; ///< complete before the slots point into it
    std::vector<MissionInfo> curMissionList;
    int completeGroupCount;
};

} // namespace tide
