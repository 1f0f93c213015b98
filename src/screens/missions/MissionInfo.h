// One of a world's three mission slots. It holds a mission of the table or a random one, and saves every change.
#pragma once

#include "screens/missions/MissionData.h"

namespace tide {

class MissionGroup;

class MissionInfo {
public:
    /// Restores the slot from the save; it is left empty when the save holds no usable mission.
    MissionInfo(MissionGroup& group, int index);

    const int MissionIndex;

    MissionType Type() const { return type; }
    MissionState State() const { return state; }
    /// The `MissionId` of the table's row; 0 for a random mission.
    int DataID() const { return missionData ? missionData->refMission.MissionId : 0; }
    double CurValue() const { return curValue; }
    double TargetValue() const { return targetValue; }
    /// From 0 to 1.
    float Progress() const;
    /// In diamonds, before the managers' bonus.
    int Reward() const { return reward; }

    /// The description as a format, and with the target filled in.
    std::string_view GetDesc() const;
    std::string GetText() const;
    /// A sprite of the atlas "UI", in the look of the factory on screen.
    std::string GetIconPath() const;

    bool IsEmpty() const { return targetValue <= 0; }
    bool CanComplete() const { return state == MissionState::Doing && !IsEmpty() && curValue >= targetValue; }
    bool IsComplete() const { return state == MissionState::Complete; }

    /// Pays the diamonds, if the mission can be completed.
    void CompleteMission();
    /// Takes the player to where the mission can be worked on.
    void GotoTarget() const;

    void SetMission(MissionData& data);
    void SetRandomMission(MissionType randomType, double target, int diamonds);
    /// A value of this mission's type was reported.
    void AddValue(double value);

private:
    bool IsGlobalMission() const { return missionData && missionData->IsGlobal(); }
    void Begin(MissionData* data);
    void SaveGoal(MissionType goalType, double target, int diamonds) const;
    void Reload();
    void SetState(MissionState newState);
    std::string Key(std::string_view name) const;

    const int worldID;
    const std::string curValueKey; ///< kept, since every sale may write it
    MissionData* missionData = nullptr;
    MissionType type = MissionType::Null;
    MissionState state = MissionState::Idle;
    double curValue = 0;
    double targetValue = 0;
    int reward = 0;
};

} // namespace tide
