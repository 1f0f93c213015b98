#include "screens/chests/ChestMgr.h"

#include "engine/services/WholeStep.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/time/TimeMgr.h"
#include "screens/chests/ChestWindow.h"

#include <algorithm>

namespace tide {
namespace {

constexpr std::string_view OpenSystemKey = "OPEN_FREE_CHEST_KEY";
constexpr std::string_view LatestDayKey = "FreeChestLatestDay";
constexpr std::string_view LastRefillKey = "DoubleLastDate"; // read where the save has no latest day
constexpr std::string_view FreeCountKey = "FreeChestCount";
constexpr std::string_view FreeMgrLastKey = "FreeMgrChestLastDate";

void StampNow(std::int64_t& stamp, std::string_view key)
{
    stamp = TimeMgr::GetTimeStamp();
    LocalSave::SetInt64(key, stamp);
}

/// After the clock was set back, a wait starts again from now rather than lasting until the clock has caught up.
void PullBackToNow(std::int64_t& stamp, std::string_view key)
{
    if (stamp > TimeMgr::GetTimeStamp())
        StampNow(stamp, key);
}

/// Days since 1970-01-01 by UTC, the calendar on which the free chests come back.
int UtcDayNumber(std::int64_t seconds)
{
    return TimeMgr::TimeSpanToDateTime(seconds).Date().DaysSince(DateTime());
}

int UtcToday()
{
    return UtcDayNumber(TimeMgr::GetTimeStamp());
}

int SavedLatestDay()
{
    // The day after must still have a midnight that a reading can hold.
    constexpr SaveRange<int> days{static_cast<int>(DateTime::MinUnixSeconds / DateTime::SecondsPerDay),
                                  static_cast<int>(DateTime::MaxUnixSeconds / DateTime::SecondsPerDay) - 1};
    const std::int64_t dayAgo = TimeMgr::GetTimeStamp() - DateTime::SecondsPerDay;
    if (LocalSave::HasKey(LatestDayKey))
        return LocalSave::GetInt(LatestDayKey, UtcDayNumber(dayAgo), days);
    return UtcDayNumber(LocalSave::GetTimeStamp(LastRefillKey, dayAgo));
}

} // namespace

void ChestMgr::Init()
{
    openSystem = LocalSave::GetBool(OpenSystemKey);
    freeMgrChestLastDate = LocalSave::GetTimeStamp(FreeMgrLastKey);
    freeCount = LocalSave::GetInt(FreeCountKey, 0, {0, MaxFreeCount});
    latestDay = SavedLatestDay();
    if (UtcToday() > latestDay)
        RefreshFreeChest();

    for (const auto& [index, row] : RefChest::Rows())
        chestInfoDic.try_emplace(row.ChestRarity, row);
    Send::RegisterMsg(SendType::SaveGame, this, &ChestMgr::ApplyUnrevealed);
}

void ChestMgr::AddChest(ChestRarity rarity)
{
    if (ChestInfo* chest = GetChestInfo(rarity))
        chest->AddChest();
}

void ChestMgr::GetFreeChest()
{
    if (freeCount <= 0)
        return;
    const WholeStep step;
    SetFreeCount(freeCount - 1);
    AddChest(ChestRarity::Free);
}

void ChestMgr::RefreshFreeChest()
{
    latestDay = std::max(latestDay, UtcToday());
    LocalSave::SetInt(LatestDayKey, latestDay);
    SetFreeCount(MaxFreeCount);
}

std::int64_t ChestMgr::GetRefreshTime()
{
    // A date counts once: after a clock set back they wait for the first date that has not had them.
    const std::int64_t seconds = (latestDay + std::int64_t{1}) * DateTime::SecondsPerDay - TimeMgr::GetTimeStamp();
    if (seconds > 0)
        return seconds;
    RefreshFreeChest();
    return 0;
}

void ChestMgr::SetOpenSystem(bool open)
{
    openSystem = open;
    LocalSave::SetBool(OpenSystemKey, open);
}

bool ChestMgr::CanGetFreeMgrChest()
{
    PullBackToNow(freeMgrChestLastDate, FreeMgrLastKey);
    return openSystem && TimeMgr::GetTimeStamp() - freeMgrChestLastDate >= FreeMgrChestTime;
}

void ChestMgr::OpenFreeMgrChest()
{
    const WholeStep step;
    StampNow(freeMgrChestLastDate, FreeMgrLastKey);
    if (ChestInfo* chest = GetChestInfo(ChestRarity::FreeMgr))
        chest->OpenChest(true);
}

void ChestMgr::Reveal(const ChestInfo& chest)
{
    ApplyUnrevealed();
    lastOpened = std::make_shared<OpenedChest>(chest.refChest, chest.GetRewardList());
    ChestWindow::OpenWindow(lastOpened);
}

void ChestMgr::SetFreeCount(int count)
{
    freeCount = count;
    LocalSave::SetInt(FreeCountKey, count);
    Send::SendMsg(SendType::FreeChestChange);
}

void ChestMgr::ApplyUnrevealed()
{
    if (lastOpened)
        lastOpened->ApplyAll();
}

} // namespace tide
