// The missions of every world. All the game reports its progress here, through the message `MissionValueAdd`.
#pragma once

#include "screens/missions/MissionGroup.h"

namespace tide {

class MissionMgr : public Singleton<MissionMgr> {
public:
    static constexpr int TotalReward = 10; ///< diamonds for collecting all three missions
    static constexpr int GuidedGroups = 2; ///< after so many the mission guide turns off

    void Init();

    /// Null when there is no such world.
    MissionGroup* GetGroup(int worldID) { return groupDic.Find(worldID); }

    // "Current" is the world on screen.
    std::span<MissionInfo> GetInfoList();
    /// Null when there is no such slot.
    MissionInfo* GetMissionInfo(int index);
    bool IsCurMissionAllComplete();
    /// Refills the current missions if all are collected, and says whether it did. Pay `TotalReward` only when it
    /// did: two windows can offer the reward of the same group.
    [[nodiscard]] bool CurMissionAllComplete();

    /// The current missions that wait to be collected.
    int CompleteCount() const { return completeCount; }
    /// Those that have been.
    int CollectedCount();
    /// Counts the waiting ones again, and sends `MissionTip` if their number has changed.
    void RefreshMissionTip();

    /// The first two groups are shown on the main screen, with a guiding finger.
    bool MissionGuide() const { return missionGuide; }
    void SetMissionGuide(bool on);

    // The look and text of a random mission; empty for other types.
    static std::string_view GetMissionIcon(MissionType type);
    static std::string_view GetTypeDesc(MissionType type);

private:
    MissionGroup* CurGroup();
    void MissionValueAdd(MissionType type, double value, int worldID);

    OrderedMap<int, MissionGroup> groupDic;
    OrderedMap<MissionType, MissionMethod> methodTypeDic; ///< as the first row of each type has it
    int completeCount = 0;
    bool missionGuide = false;
};

} // namespace tide
