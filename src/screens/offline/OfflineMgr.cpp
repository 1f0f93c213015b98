#include "screens/offline/OfflineMgr.h"

#include "engine/core/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/time/TimeMgr.h"
#include "monetisation/Hooks.h"
#include "screens/offline/OfflineWindow.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace tide {
namespace {

constexpr std::string_view OfflineDateKey = "OfflineDate";
constexpr std::string_view LatestDateKey = "OfflineLatestDate";
constexpr std::string_view EraDateKey = "OfflineEraDate";
// Saved because a phone may end a game that is in the background without telling it.
constexpr std::string_view UncollectedKey = "OfflineUncollected";
constexpr double MaxSavedCash = 1e15;

constexpr std::int64_t MaxOffSeconds = OfflineMgr::MaxOffTime * 3600;

/// The part of an absence from `from` until `now` that earns, given instants up to which the clock has already run. An
/// absence that reaches such an instant earns only after it, since everything before it was played or measured; one
/// that stops short of it earns nothing in the limit's worth of time before it. So a clock set back and forward again
/// pays nothing twice, while a clock that ran ahead and was then put right holds back at most the limit's worth.
std::int64_t EarningSeconds(std::int64_t from, std::int64_t now, std::initializer_list<std::int64_t> reached)
{
    std::int64_t start = from;
    std::int64_t end = now;
    for (const std::int64_t instant : reached) {
        if (now >= instant)
            start = std::max(start, instant);
        else
            end = std::min(end, instant - MaxOffSeconds);
    }
    return std::max<std::int64_t>(end - start, 0);
}

void Store(std::int64_t& stamp, std::int64_t value, std::string_view key)
{
    stamp = value;
    LocalSave::SetInt64(key, value);
}

} // namespace

void OfflineMgr::Init()
{
    offlineDate = LocalSave::GetTimeStamp(OfflineDateKey);
    latestDate = LocalSave::GetTimeStamp(LatestDateKey, offlineDate);
    eraDate = LocalSave::GetTimeStamp(EraDateKey, offlineDate);
    uncollected.cash = LocalSave::GetDouble(UncollectedKey, 0, {0, MaxSavedCash});
    owedFromLastRun = uncollected.cash > 0;
    hasInit = true;
}

void OfflineMgr::OnPause(bool pause)
{
    const bool wasAway = std::exchange(away, pause);
    if (!hasInit || MonetisationHooks::Instance().inGuide())
        return;
    if (!pause)
        Resume();
    else if (!wasAway) // quitting from the background must not cut the absence short
        StampNow();
}

void OfflineMgr::OnQuit()
{
    OnPause(true);
    PayUncollected();
}

double OfflineMgr::TakeReward()
{
    const double cash = std::exchange(uncollected, {}).cash;
    if (cash > 0)
        LocalSave::SetDouble(UncollectedKey, 0);
    return cash;
}

void OfflineMgr::Resume()
{
    if (std::exchange(owedFromLastRun, false))
        PayUncollected();

    const std::int64_t realTime =
        offlineDate == 0 ? 0 : EarningSeconds(offlineDate, TimeMgr::GetTimeStamp(), {eraDate, latestDate});
    const std::int64_t paidTime = std::min(realTime, MaxOffSeconds);
    Log::Info("OffTime :{}", paidTime);
    StampNow();

    const double cash = FactoryMgr::Instance().CurPerSecondIncome() * static_cast<double>(paidTime) * RewardMul;
    if (paidTime < ShowWindowTime || cash <= 0)
        return;
    uncollected.cash += cash;
    uncollected.realTime += realTime;
    uncollected.capped |= paidTime == MaxOffSeconds;
    LocalSave::SetDouble(UncollectedKey, uncollected.cash);
    OfflineWindow::OpenWindow();
}

void OfflineMgr::StampNow()
{
    const bool first = offlineDate == 0;
    const std::int64_t now = TimeMgr::GetTimeStamp();
    Store(offlineDate, now, OfflineDateKey);
    // A clock set back by more than the limit may have been put right after running ahead, so from there on the
    // latest instant is looked for afresh.
    if (first || now > eraDate || now < eraDate - MaxOffSeconds)
        Store(eraDate, now, EraDateKey);
    if (first || now > latestDate)
        Store(latestDate, now, LatestDateKey);
}

void OfflineMgr::PayUncollected()
{
    if (const double cash = TakeReward(); cash > 0)
        CurrencyMgr::Instance().AddCoin(cash);
}

} // namespace tide
