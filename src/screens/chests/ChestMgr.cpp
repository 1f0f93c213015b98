#include "screens/chests/ChestMgr.h"

#include "engine/core/WallClock.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/time/TimeMgr.h"
#include "screens/chests/ChestWindow.h"

namespace tide {
namespace {

constexpr std::string_view OpenSystemKey = "OPEN_FREE_CHEST_KEY";
constexpr std::string_view LastRefillKey = "DoubleLastDate";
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

} // namespace

void ChestMgr::Init()
{
    openSystem = LocalSave::GetBool(OpenSystemKey);
    freeMgrChestLastDate = LocalSave::GetTimeStamp(FreeMgrLastKey);
    freeCount = LocalSave::GetInt(FreeCountKey, 0, {0, MaxFreeCount});
    lastDate = LocalSave::GetTimeStamp(LastRefillKey, TimeMgr::GetTimeStamp(WallClock::UtcNow().Date().AddDays(-1)));
    if (WallClock::Today().DaysSince(TimeMgr::TimeSpanToDateTime(lastDate)) >= 1)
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
    SetFreeCount(freeCount - 1);
    AddChest(ChestRarity::Free);
}

void ChestMgr::RefreshFreeChest()
{
    StampNow(lastDate, LastRefillKey);
    SetFreeCount(MaxFreeCount);
}

std::int64_t ChestMgr::GetRefreshTime()
{
    PullBackToNow(lastDate, LastRefillKey);
    const DateTime nextMidnight = TimeMgr::TimeSpanToDateTime(lastDate).Date().AddDays(1);
    const std::int64_t seconds = TimeMgr::GetTimeStamp(nextMidnight) - TimeMgr::GetTimeStamp();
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
