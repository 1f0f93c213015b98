// Rewards fly to the main screen's counters as a handful of icons, and are paid when those land.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "framework/Enums.h"
#include "framework/bus/MsgArgs.h"

#include <functional>
#include <map>
#include <string_view>

namespace tide {

/// Points are world positions of interface objects.
class ShowFlyEffectMgr : public Singleton<ShowFlyEffectMgr> {
public:
    static constexpr std::string_view CashIcon = "Icon_gold", DiamondIcon = "diamond_11";

    void init();

    /// Flies `count` icons of the atlas "UI". `action` runs once: when they arrive, or sooner if the game is saved
    /// meanwhile, so that leaving the game loses no reward.
    void ShowFlyEffect(Vec3 start, Vec3 end, int count, std::string_view iconStr, std::function<void()> action = {});
    /// Flies that currency's icons to its counter and pays an amount above 0, cash to the world on screen as they set
    /// off. Until then the amount is in the save as owed (`OwedRewards`).
    void FlyReward(CurrencyType currency, Vec3 start, int count, double amount = 0);

private:
    void eventCallFly(MsgArgs args);
    void Settle(int flight);
    void SettleAll();

    std::map<int, std::function<void()>> owed; ///< by the flight's number
    int flights = 0;
};

} // namespace tide
