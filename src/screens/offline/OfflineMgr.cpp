#include "screens/offline/OfflineMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/WallClock.h"
#include "engine/services/WholeStep.h"
#include "framework/save/LocalSave.h"
#include "monetisation/Hooks.h"
#include "screens/offline/OfflineWindow.h"
#include "simulation/common/Saved.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tide {
namespace {

constexpr std::string_view OfflineDateKey = "OfflineDate";
constexpr std::string_view LatestDateKey = "OfflineLatestDate";
constexpr std::string_view EraDateKey = "OfflineEraDate"; // still read, never written: it holds no later instant
// Saved because a phone may end a game that is in the background without telling it.
constexpr std::string_view UncollectedKey = "OfflineUncollected";

constexpr std::int64_t MaxOffSeconds = OfflineMgr::MaxOffTime * 3600;

void Store(std::int64_t& stamp, std::int64_t value, std::string_view key)
{
    stamp = value;
    LocalSave::SetInt64(key, value);
}

} // namespace

void OfflineMgr::Init()
{
    startWall = WallClock::UnixSeconds();
    startReal = lastLook = WallClock::RealSeconds();
    offlineDate = LocalSave::GetTimeStamp(OfflineDateKey);
    latestDate =
        std::max(LocalSave::GetTimeStamp(LatestDateKey, offlineDate), LocalSave::GetTimeStamp(EraDateKey, offlineDate));
    uncollected.cash = LocalSave::GetDouble(UncollectedKey, 0, SavedAmounts);
    owedFromLastRun = uncollected.cash > 0;
    hasInit = true;
}

void OfflineMgr::OnPause(bool pause)
{
    GoAway(pause, false);
}

void OfflineMgr::OnQuit()
{
    // The stamp comes before the payment, which a fault may cut short. What a stall just before the quit earns stays
    // in the save, as after a kill, for the next start to pay.
    owedFromLastRun = false; // paid here with the rest of the offer
    const double offered = uncollected.cash;
    GoAway(true, true);
    if (offered <= 0)
        return;
    const WholeStep step; // the cash leaves the offer and enters the purse together
    uncollected.cash -= offered;
    LocalSave::SetDouble(UncollectedKey, uncollected.cash);
    CurrencyMgr::Instance().AddCoin(offered);
}

void OfflineMgr::GoAway(bool pause, bool quitting)
{
    const bool wasAway = std::exchange(away, pause);
    // Real time in which no frame ran before the focus went or the game quits is time away, which the stamp below
    // would otherwise take for time lived. Time away with the focus lost is measured on its return.
    const bool stalled = SinceLastLook() > AbsentAfter && !wasAway;
    if (!hasInit || MonetisationHooks::Instance().inGuide())
        return;
    if (!pause || stalled)
        Resume(quitting);
    else if (!wasAway) // quitting from the background must not cut the absence short
        StampNow();
}

double OfflineMgr::SinceLastLook()
{
    const double real = WallClock::RealSeconds();
    return real - std::exchange(lastLook, real);
}

double OfflineMgr::TakeReward()
{
    const double cash = std::exchange(uncollected, {}).cash;
    if (cash > 0)
        LocalSave::SetDouble(UncollectedKey, 0);
    return cash;
}

void OfflineMgr::Resume(bool quitting)
{
    if (std::exchange(owedFromLastRun, false))
        PayUncollected();

    // Only the time past the latest instant lived earns: all before it was played or has been paid, however the clock
    // has moved since.
    const std::int64_t realTime = offlineDate == 0 ? 0 : std::max<std::int64_t>(Now() - latestDate, 0);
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
    if (!quitting) // else it waits in the save, as after a kill, and the next start pays it
        OfflineWindow::OpenWindow();
}

void OfflineMgr::Update()
{
    if (!hasInit || away)
        return;
    const double sinceLastFrame = SinceLastLook();
    if (sinceLastFrame > AbsentAfter) {
        if (!MonetisationHooks::Instance().inGuide())
            Resume();
        return;
    }
    playedSinceStamp += std::max(sinceLastFrame, 0.0);
    if (playedSinceStamp >= LivedStampInterval || Now() - latestDate >= LivedStampInterval)
        StampLived();
}

std::int64_t OfflineMgr::Now() const
{
    return ToInt64(RoundHalfEven(startWall + (WallClock::RealSeconds() - startReal)));
}

void OfflineMgr::StampNow()
{
    const bool first = offlineDate == 0;
    Store(offlineDate, Now(), OfflineDateKey);
    StampLived(first);
}

void OfflineMgr::StampLived(bool first)
{
    // The part of a second left over is carried to the next stamp, so that hours of play add up in full.
    const double wholePlayed = std::floor(playedSinceStamp);
    playedSinceStamp -= wholePlayed;
    const std::int64_t now = Now();
    const bool behind = !first && now < latestDate;
    const std::int64_t lived = behind ? latestDate + static_cast<std::int64_t>(wholePlayed) : now;
    if (first || lived != latestDate)
        Store(latestDate, lived, LatestDateKey);
}

void OfflineMgr::PayUncollected()
{
    const WholeStep step; // the cash leaves the offer and enters the purse together
    if (const double cash = TakeReward(); cash > 0)
        CurrencyMgr::Instance().AddCoin(cash);
}

} // namespace tide
