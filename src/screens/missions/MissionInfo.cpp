/*
 * Runs a mission slot whose state lives in the save as well as in memory. A mission begins by
 * saving its goal, pointing at its row or at none, and reloading the fields; the constructor
 * restores a slot through the same Reload. Reported values raise the progress until
 * CompleteMission can pay the diamonds. Missions with the Global method differ: their goal comes
 * from the table and their progress from MissionRecord.
 */
#include "screens/missions/MissionInfo.h"

#include "cards/ManagerCardReader.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/services/WholeStep.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/AcNumMgr.h"
#include "framework/tools/IconDistributMgr.h"
#include "framework/tools/ToolMgr.h"
#include "monetisation/JqAdMgr.h"
#include "screens/missions/MissionMgr.h"
#include "screens/missions/MissionRecord.h"
#include "screens/missions/RandomMissions.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

#include <algorithm>

namespace tide {
namespace {

// The middle parts of the slot's save keys.
constexpr std::string_view DataIDName = "MissionDataID";
// The spelling is part of the save keys, so changing it would lose the states already saved.
constexpr std::string_view StateName = "CurMissiongState";
constexpr std::string_view TypeName = "MissionType";
constexpr std::string_view TargetName = "MissionTarget";
constexpr std::string_view RewardName = "MissionReward";
constexpr std::string_view CurValueName = "MissionCur";

constexpr int MaxSavedReward = 1000; // diamonds; collecting sends an icon flying for each

bool CountsCash(MissionType type)
{
    return type == MissionType::EarnCash || type == MissionType::SpendCash;
}

/// Cash goals follow the factory as it grows: 20 to 50 minutes of its income.
double TargetOf(const RefMission& row)
{
    constexpr double TenMinutes = 600;
    if (!CountsCash(row.MissionType))
        return row.Condition;
    // An income of 100 per second and a draw of 3 give 100 * 600 * 3 = 180000.
    return FactoryMgr::Instance().CurPerSecondIncome() * TenMinutes * ToolMgr::RangeWithMax(2, 5);
}

} // namespace

// The initialisers rely on the order of declaration: Key reads worldID and MissionIndex, which are
// therefore set before curValueKey and missionData.
MissionInfo::MissionInfo(MissionGroup& group, int index)
    : MissionIndex(index), worldID(group.worldID), curValueKey(Key(CurValueName)),
      missionData(group.GetMissionData(LocalSave::GetInt(Key(DataIDName))))
{
    const bool collected = LocalSave::GetEnum(Key(StateName), MissionState::Idle) == MissionState::Complete;
    // Any saved state but Complete counts as Doing.
    state = collected ? MissionState::Complete : MissionState::Doing;
    Reload();
    // A target of 0 makes the slot empty, and the MissionGroup constructor then fills it anew.
    if (!missionData && !RandomMissions::Includes(type))
        targetValue = 0; // it would have no text, and might never advance
}

float MissionInfo::Progress() const
{
    return IsEmpty() ? 0 : static_cast<float>(std::min(curValue / targetValue, 1.0));
}

std::string_view MissionInfo::GetDesc() const
{
    if (missionData)
        return missionData->refMission.Desc;
    return MissionMgr::GetTypeDesc(type);
}

std::string MissionInfo::GetText() const
{
    const std::string target = CountsCash(type) ? AcNumMgr::ACNum(targetValue) : FormatNumber(targetValue, "0");
    // These two descriptions take the word as {0} and the target as {1}; for the others the target
    // is {0}.
    if (type == MissionType::TruckSpeed || type == MissionType::TruckCount)
        return Format(GetDesc(), "Truck", target);
    return Format(GetDesc(), target);
}

std::string MissionInfo::GetIconPath() const
{
    if (!missionData)
        return std::string(MissionMgr::GetMissionIcon(type));
    return IconDistributMgr::GetMissionIcomPath(FactoryMgr::Instance().CurFactoryID(), missionData->refMission.IconStr);
}

void MissionInfo::CompleteMission()
{
    if (!CanComplete())
        return;
    const WholeStep step;
    // Leaving Doing before the payment makes CanComplete false, so a second call pays nothing.
    SetState(MissionState::Complete);

    const float bonus = ManagerCardReader::Instance().GetProfit(
        FactoryMgr::Instance().CurFactoryID(), ManagerCardType::Office, ManagerCardSkill::MissionReward);
    // A reward of 8 with a bonus of 0.25 pays 1.25 * 8 = 10 diamonds.
    CurrencyMgr::Instance().AddDiamond(ToInt((1 + bonus) * static_cast<float>(reward)));

    MissionMgr::Instance().RefreshMissionTip();
    Send::SendMsg(SendType::MissionComplete, MissionIndex);
    JqAdMgr::Instance().ShowInterstitialAD();
}

void MissionInfo::SetMission(MissionData& data)
{
    // The goal has to be saved before Begin, whose Reload reads it back.
    if (!data.IsGlobal())
        SaveGoal(data.refMission.MissionType, TargetOf(data.refMission), data.refMission.RewardValue);
    Begin(&data);
}

void MissionInfo::SetRandomMission(MissionType randomType, double target, int diamonds)
{
    SaveGoal(randomType, target, diamonds);
    Begin(nullptr);
}

void MissionInfo::AddValue(double value)
{
    if (IsGlobalMission()) {
        // MissionMgr has put the value into MissionRecord before it calls the groups, so here it
        // is read back and not added.
        Reload();
    } else if (state == MissionState::Doing && curValue < targetValue) {
        // The last step may overshoot: 9 of 10 plus 5 gives 14. After that nothing more is added,
        // and Progress stays at 1.
        curValue = RoundHalfEven(curValue + value);
        LocalSave::SetDouble(curValueKey, curValue);
    }
}

void MissionInfo::Begin(MissionData* data)
{
    missionData = data;
    // DataID reads missionData, so the pointer is set first. A random mission saves 0.
    LocalSave::SetInt(Key(DataIDName), DataID());
    SetState(MissionState::Doing);
    Reload();
}

/// For a mission that counts in the slot. A Global one has its goal in the table and its progress in the record.
void MissionInfo::SaveGoal(MissionType goalType, double target, int diamonds) const
{
    LocalSave::SetEnum(Key(TypeName), goalType);
    // At least 1, because a target of 0, as from a factory without income, would mark the slot as
    // empty.
    LocalSave::SetDouble(Key(TargetName), std::max(RoundHalfEven(target), 1.0));
    LocalSave::SetInt(Key(RewardName), diamonds);
    LocalSave::SetDouble(curValueKey, 0);
}

void MissionInfo::Reload()
{
    type = missionData ? missionData->refMission.MissionType : LocalSave::GetEnum(Key(TypeName), MissionType::Null);
    if (IsGlobalMission()) {
        targetValue = missionData->refMission.Condition;
        reward = missionData->refMission.RewardValue;
        curValue = MissionRecord::Get(type, worldID);
    } else {
        targetValue = LocalSave::GetDouble(Key(TargetName), 0, {0});
        reward = LocalSave::GetInt(Key(RewardName), 0, {0, MaxSavedReward});
        curValue = LocalSave::GetDouble(curValueKey, 0, {0});
    }
}

void MissionInfo::SetState(MissionState newState)
{
    state = newState;
    LocalSave::SetEnum(Key(StateName), state);
    // The row keeps a state of its own, by which MissionGroup passes over rows that were offered
    // before.
    if (missionData)
        missionData->SetState(state);
}

std::string MissionInfo::Key(std::string_view name) const
{
    // Slot 1 of world 3 saves its target under 3_MissionTarget_1.
    return Format("{0}_{1}_{2}", worldID, name, MissionIndex);
}

} // namespace tide
