/*
 * Keeps the table rows offered in a world and the three slots that draw on them. The constructor
 * restores the slots from the save and fills those that come back empty. Reported values go to the
 * slots of their type, and AllComplete starts the next round.
 */
#include "screens/missions/MissionGroup.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "screens/missions/RandomMissions.h"

#include <algorithm>

namespace tide {

MissionGroup::MissionGroup(int worldID, int rowsOfWorld)
    : worldID(worldID), completeGroupCount(LocalSave::GetInt(CountKey(), 0, {0}))
{
    // The rows come first, because the MissionInfo constructor looks up its saved row through
    // GetMissionData and keeps the pointer.
    for (const auto& [missionID, row] : RefMission::Rows())
        if (row.FactorId == rowsOfWorld)
            missionDataList.emplace_back(row, worldID);

    for (int index = 0; index < SlotCount; ++index)
        curMissionList.emplace_back(*this, index);
    for (MissionInfo& slot : curMissionList)
        if (slot.IsEmpty())
            SetMissionInfo(slot);
}

MissionData* MissionGroup::GetMissionData(int missionID)
{
    const auto data = std::ranges::find(missionDataList, missionID,
                                        [](const MissionData& entry) { return entry.refMission.MissionId; });
    return data == missionDataList.end() ? nullptr : &*data;
}

bool MissionGroup::IsAllComplete() const
{
    return std::ranges::all_of(curMissionList, &MissionInfo::IsComplete);
}

bool MissionGroup::AllComplete()
{
    if (!IsAllComplete())
        return false;
    completeGroupCount = ToInt(completeGroupCount + 1.0);
    LocalSave::SetInt(CountKey(), completeGroupCount);
    for (MissionInfo& slot : curMissionList)
        SetMissionInfo(slot);
    // Sent after the last refill, so that listeners find the new missions in place and not a
    // mixture.
    Send::SendMsg(SendType::MissionChange);
    return true;
}

void MissionGroup::AddValue(MissionType type, double value)
{
    for (MissionInfo& slot : curMissionList)
        if (slot.Type() == type)
            slot.AddValue(value);
}

/// The table's next mission, unless a slot has its type, this one included. Then it waits, and a random one comes
/// first.
void MissionGroup::SetMissionInfo(MissionInfo& slot)
{
    std::vector<MissionType> taken;
    for (const MissionInfo& other : curMissionList)
        if (!other.IsEmpty())
            taken.push_back(other.Type());

    // Rows are offered in list order. SetMission marks its row as Doing, so the next search passes
    // it by.
    const auto next = std::ranges::find(missionDataList, MissionState::Idle, &MissionData::State);
    // During a refill the later slots still hold their old types. With A, B and C held and a row
    // of type B next, the first two slots draw random missions, say D and E, and the third finds B
    // free and takes the row.
    if (next != missionDataList.end() && std::ranges::count(taken, next->refMission.MissionType) == 0) {
        slot.SetMission(*next);
        return;
    }
    const RandomMissions::Goal goal = RandomMissions::Draw(taken);
    slot.SetRandomMission(goal.type, goal.target, goal.diamonds);
}

std::string MissionGroup::CountKey() const
{
    return Format("CompleteMissionGroupCount_{0}", worldID);
}

} // namespace tide
