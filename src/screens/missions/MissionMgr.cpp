/*
 * Holds the mission groups by world and routes reported progress to them. Init builds the groups
 * before it reports the forklift counts and registers for messages, since MissionValueAdd walks
 * those groups. A report goes into MissionRecord if its type is Global, then to the slots, and
 * last to the listeners. The current group is looked up anew on each call, so after a change of
 * factory just the tip has to be counted again.
 */
#include "screens/missions/MissionMgr.h"

#include "framework/bus/ReportMission.h"
#include "framework/save/LocalSave.h"
#include "framework/tables/FactoryRows.h"
#include "screens/missions/MissionRecord.h"
#include "screens/missions/RandomMissions.h"
#include "simulation/factory/FactoryMgr.h"

#include <algorithm>

namespace tide {
namespace {

constexpr std::string_view GuideKey = "MissionGuide";
constexpr std::string_view VeteranKey = "GameCount"; // only in saves of players who need no guide
constexpr int FirstWorld = 1;

} // namespace

void MissionMgr::Init()
{
    missionGuide = LocalSave::GetBool(GuideKey, true);
    // Without a saved choice, a save that has GameCount turns the guide off, and one without it
    // turns the guide on. The answer is saved, so this is decided once.
    if (!LocalSave::HasKey(GuideKey))
        SetMissionGuide(!LocalSave::HasKey(VeteranKey));

    for (const auto& [missionID, row] : RefMission::Rows()) {
        methodTypeDic.try_emplace(row.MissionType, row.MissionMethod);
        if (row.FactorId != 0)
            groupDic.try_emplace(row.FactorId, row.FactorId, row.FactorId);
    }
    // try_emplace leaves the groups made above alone, so a world with rows in the table keeps
    // them.
    for (const auto& [worldID, row] : RefWorld::Rows())
        groupDic.try_emplace(worldID, worldID, FirstWorld); // a world without rows of its own

    // Levels report themselves as they rise, which leaves out the forklift that every factory starts with.
    for (const auto& [id, factory] : FactoryMgr::Instance().factoryDic)
        MissionValueAdd(MissionType::ForkliftCount, factory.Lv(LVProfitType::PackCarNum), id);

    RefreshMissionTip();
    Send::RegisterMsg(SendType::MissionValueAdd, this, &MissionMgr::MissionValueAdd);
    Send::RegisterMsg(SendType::FactoryChange, this, &MissionMgr::RefreshMissionTip);
}

std::span<MissionInfo> MissionMgr::GetInfoList()
{
    MissionGroup* group = CurGroup();
    // Without a group the span is empty, so the counts made from it are 0 and GetMissionInfo
    // returns null.
    return group ? group->Slots() : std::span<MissionInfo>();
}

MissionInfo* MissionMgr::GetMissionInfo(int index)
{
    const std::span<MissionInfo> slots = GetInfoList();
    const auto slot = std::ranges::find(slots, index, &MissionInfo::MissionIndex);
    return slot == slots.end() ? nullptr : &*slot;
}

bool MissionMgr::IsCurMissionAllComplete()
{
    const MissionGroup* group = CurGroup();
    return group && group->IsAllComplete();
}

bool MissionMgr::CurMissionAllComplete()
{
    MissionGroup* group = CurGroup();
    if (!group)
        return false;
    const bool refilled = group->AllComplete();
    RefreshMissionTip(); // a new mission may be met already
    // Testing missionGuide as well keeps HideMissionGuide from being sent again with later groups.
    if (missionGuide && group->CompleteGroupCount() >= GuidedGroups)
        SetMissionGuide(false);
    return refilled;
}

int MissionMgr::CollectedCount()
{
    return static_cast<int>(std::ranges::count_if(GetInfoList(), &MissionInfo::IsComplete));
}

void MissionMgr::RefreshMissionTip()
{
    const auto count = static_cast<int>(std::ranges::count_if(GetInfoList(), &MissionInfo::CanComplete));
    // A report that leaves the count as it was sends no message.
    if (count == completeCount)
        return;
    completeCount = count;
    Send::SendMsg(SendType::MissionTip);
}

void MissionMgr::SetMissionGuide(bool on)
{
    missionGuide = on;
    LocalSave::SetBool(GuideKey, on);
    if (!on)
        Send::SendMsg(SendType::HideMissionGuide);
}

std::string_view MissionMgr::GetMissionIcon(MissionType type)
{
    return RandomMissions::Icon(type);
}

std::string_view MissionMgr::GetTypeDesc(MissionType type)
{
    // A random mission has no row, so it borrows the text of the first Single row of its type.
    for (const auto& [missionID, row] : RefMission::Rows())
        if (row.MissionType == type && row.MissionMethod == MissionMethod::Single)
            return row.Desc;
    return {};
}

MissionGroup* MissionMgr::CurGroup()
{
    return GetGroup(FactoryMgr::Instance().CurFactoryID());
}

void MissionMgr::MissionValueAdd(MissionType type, double value, int worldID)
{
    if (worldID == WorldOnScreen)
        worldID = FactoryMgr::Instance().CurWorldID();

    const MissionMethod* method = methodTypeDic.Find(type);
    const bool global = method && *method == MissionMethod::Global;
    // The record is updated before the groups, because a Global slot reloads its progress from
    // there and ignores the value passed to it.
    if (global)
        MissionRecord::Report(type, worldID, value);

    // For a type shared by worlds, a report from world 2 also concerns the slots of worlds 1 and
    // 3, so their groups reload too.
    const bool everyWorld = global && MissionRecord::IsSharedByWorlds(type);
    for (auto& [groupWorld, group] : groupDic)
        if (groupWorld == worldID || everyWorld)
            group.AddValue(type, value);

    Send::SendMsg(SendType::MissionValueChange);
    // Comes after the slots have their new values, since it counts those that can be completed.
    RefreshMissionTip();
}

} // namespace tide
