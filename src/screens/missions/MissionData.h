// A row of the mission table within one world. It is offered once.
#pragma once

#include "framework/tables/RewardRows.h"

namespace tide {

NAMED_ENUM(MissionState, Idle, Doing, Complete);

class MissionData {
public:
    MissionData(const RefMission& row, int worldID);

    const RefMission& refMission;
    const int worldID;

    bool IsGlobal() const { return refMission.MissionMethod == MissionMethod::Global; }
    MissionState State() const { return state; }
    void SetState(MissionState newState);

private:
    std::string StateKey() const;

    MissionState state;
};

} // namespace tide
