#include "screens/missions/MissionData.h"

#include "engine/core/Format.h"
#include "framework/save/LocalSave.h"

namespace tide {

MissionData::MissionData(const RefMission& row, int worldID)
    : refMission(row), worldID(worldID), state(LocalSave::GetEnum(StateKey(), MissionState::Idle))
{
}

void MissionData::SetState(MissionState newState)
{
    state = newState;
    LocalSave::SetEnum(StateKey(), state);
}

std::string MissionData::StateKey() const
{
    // Later worlds may borrow the rows of world 1, so their keys name the world: 30005 is row 1005 in world 4.
    constexpr int FirstWorldWithOwnKeys = 4;
    if (worldID < FirstWorldWithOwnKeys)
        return Format("MissionState_{0}", refMission.MissionId);
    return Format("MissionState_{0}{1:000}", 10 * worldID - 10, refMission.MissionId % 1000);
}

} // namespace tide
