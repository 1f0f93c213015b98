// Offline earnings: while the game is away, the factory on screen earns half of its income, for up to ten hours.
#pragma once

#include "engine/core/Singleton.h"

#include <cstdint>

namespace tide {

/// What has been earned and not yet collected, over one absence or several.
struct OfflineReward {
    double cash = 0;
    std::int64_t realTime = 0; ///< seconds away
    bool capped = false;       ///< an absence reached the limit
};

class OfflineMgr : public Singleton<OfflineMgr> {
public:
    // The perks that every player holds.
    static constexpr bool HasOfflineManager = true;
    static constexpr bool HasMarketingExpert = true;
    static constexpr int MaxOffTime = 10; ///< hours, with the offline manager
    static constexpr float Profit = 2;    ///< the marketing expert's factor

    static constexpr int ShowWindowTime = 60; ///< seconds; a shorter absence earns nothing
    static constexpr float RewardMul = 0.5f;
    /// Seconds of play between the stamps of the latest instant lived, so that a game ended without warning is not
    /// paid for the time it was played: each second, which the periodic flush then takes to disk.
    static constexpr std::int64_t LivedStampInterval = 1;
    /// Real seconds without a frame, beyond which the game was away although it kept its focus: the machine slept, the
    /// game was stopped or the desktop froze. It is paid as a return of focus is, wherever real time is next looked at:
    /// the next frame, a loss of focus or the quit. A shorter stall counts as played.
    static constexpr double AbsentAfter = 2;

    void Init();

    /// The game goes away (true), or comes back or starts to play (false), which may open the offline window.
    void OnPause(bool pause);
    /// Like a pause, and pays what the window still offers, undoubled. What a stall just before earns waits in the save
    /// and is paid at the next start.
    void OnQuit();
    /// Once a frame while playing.
    void Update();

    float GetOffTimeRewardMul() const { return RewardMul; }

    const OfflineReward& Uncollected() const { return uncollected; }
    /// Hands over the uncollected cash, for the caller to pay. A second call gives 0.
    [[nodiscard]] double TakeReward();

private:
    /// Now, in Unix seconds: the wall clock as it read at Init, moved on by the real time since. Within a run a change
    /// of the wall clock alone thus pays nothing and costs no later absence; across runs the wall clock is all there
    /// is.
    std::int64_t Now() const;
    void GoAway(bool pause, bool quitting);
    /// Real seconds since real time was last looked at, which it now is.
    double SinceLastLook();
    /// Pays the time past the latest instant lived as an absence. At the quit no window opens.
    void Resume(bool quitting = false);
    void StampNow();
    /// Moves the latest instant lived on to now or, while the clock stands behind it, by the time played since the last
    /// stamp. The first stamp sets it to now, wherever the clock stands.
    void StampLived(bool first = false);
    void PayUncollected();

    bool hasInit = false;
    bool away = false;
    bool owedFromLastRun = false;
    std::int64_t offlineDate = 0; ///< when the game last went away or came back, in Unix seconds; 0 for never
    std::int64_t latestDate = 0;  ///< the latest instant lived, played or paid as an absence, which a clock set back
                                  ///< does not undo
    double playedSinceStamp = 0;  ///< real seconds played since `latestDate` was last moved
    double startWall = 0;         ///< the wall clock at Init, in Unix seconds
    double startReal = 0;         ///< and the real clock then (WallClock::RealSeconds)
    double lastLook = 0;          ///< the real clock at the latest frame, pause or return
    OfflineReward uncollected;
};

} // namespace tide
