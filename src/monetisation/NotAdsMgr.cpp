/*
 * Counts the day's uses of capped placements in the local save and decides whether a rewarded
 * offer may pay. `JqAdMgr` asks `IsRemoveRewardAD` first and then adds the use. Each change to the
 * counts sends `ADTimeChange`, on which `ADBtnProxy` redraws its button, and `DayGoby` sets the
 * counts back to 0.
 */
#include "monetisation/NotAdsMgr.h"

#include "engine/core/Format.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/windows/MsgTipWindow.h"

#include <algorithm>

namespace tide {
namespace {

struct DailyCap {
    ADType adType;
    int uses;
};
// A placement missing from this table has no cap, and its uses aren't counted.
constexpr DailyCap DailyCaps[] = {{ADType::DoubleIncome, NotAdsMgr::MaxRewardPlusCount}};

constexpr std::string_view RemainFormat = "Free accesses today:<b><color={0}> {1}/{2}</color></b>";
constexpr std::string_view Red = "#ff0000";
constexpr std::string_view Green = "#00ff00";

std::string CountKey(ADType adType)
{
    return "Reward_Plus_" + EnumName(adType);
}

} // namespace

void NotAdsMgr::init()
{
    Send::RegisterMsg(SendType::DayGoby, this, &NotAdsMgr::ResetRewardPlusCount);
}

bool NotAdsMgr::IsRemoveRewardAD(ADType adType) const
{
    if (!IsMaxRewardPlusCount(adType))
        return true;
    MsgTipWindow::ShowTip("Waiting to refresh!");
    return false;
}

bool NotAdsMgr::IsMaxRewardPlusCount(ADType adType) const
{
    // The first test matters because an uncapped placement also has 0 uses left, yet must not
    // count as spent.
    return GetRewardPlusMaxCount(adType) > 0 && GetRemainRemoveADTime(adType) == 0;
}

int NotAdsMgr::GetRewardPlusCount(ADType adType) const
{
    return LocalSave::GetInt(CountKey(adType), 0, {0});
}

void NotAdsMgr::AddRewardPlusCount(ADType adType, int uses)
{
    const int cap = GetRewardPlusMaxCount(adType);
    if (cap == 0)
        return;
    // A saved count above the cap is pulled down before adding: with a cap of 10, 3 becomes 4, but
    // 14 becomes 11.
    LocalSave::SetInt(CountKey(adType), std::min(GetRewardPlusCount(adType), cap) + uses);
    Send::SendMsg(SendType::ADTimeChange);
}

int NotAdsMgr::GetRewardPlusMaxCount(ADType adType) const
{
    const auto* cap = std::ranges::find(DailyCaps, adType, &DailyCap::adType);
    return cap == std::end(DailyCaps) ? 0 : cap->uses;
}

int NotAdsMgr::GetRemainRemoveADTime(ADType adType) const
{
    // Held at 0, since the stored count can exceed the cap.
    return std::max(GetRewardPlusMaxCount(adType) - GetRewardPlusCount(adType), 0);
}

std::string NotAdsMgr::GetRemainTimeDesc(ADType adType) const
{
    const int remaining = GetRemainRemoveADTime(adType);
    return Format(RemainFormat, remaining < 1 ? Red : Green, remaining, GetRewardPlusMaxCount(adType));
}

void NotAdsMgr::ResetRewardPlusCount()
{
    for (const DailyCap& cap : DailyCaps)
        LocalSave::SetInt(CountKey(cap.adType), 0);
    Send::SendMsg(SendType::ADTimeChange);
}

} // namespace tide
