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

    void Init();

    /// The game goes away (true), or comes back or starts to play (false), which may open the offline window.
    void OnPause(bool pause);
    /// Like a pause, and pays what the window still offers, undoubled.
    void OnQuit();

    float GetOffTimeRewardMul() const { return RewardMul; }

    const OfflineReward& Uncollected() const { return uncollected; }
    /// Hands over the uncollected cash, for the caller to pay. A second call gives 0.
    [[nodiscard]] double TakeReward();

private:
    void Resume();
    void StampNow();
    void PayUncollected();

    bool hasInit = false;
    bool away = false;
    bool owedFromLastRun = false;
    std::int64_t offlineDate = 0; ///< when the game last went away or came back, in Unix seconds; 0 for never
    std::int64_t latestDate = 0;  ///< the latest such instant, which a clock set back does not undo
    std::int64_t eraDate = 0;     ///< the same since the clock last went back by more than the limit
    OfflineReward uncollected;
};

} // namespace tide
