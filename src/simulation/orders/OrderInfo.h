// A factory's customer order: so many products within a time limit, for a cash reward. There is always one.
#pragma once

#include "simulation/common/Saved.h"
#include "simulation/orders/OrderSideCtrl.h"

#include <string_view>

namespace tide {

class FactoryInfo;

enum class OrderState {
    None,    ///< collected; the next offer comes within a second
    Idle,    ///< on offer
    Doing,   ///< accepted
    Done,    ///< the target is reached and the reward waits
    OutTime, ///< the time ran out
    CD,      ///< reserved
};

enum class OrderRarity { Normal = 1, Rarity, Epic };

class OrderInfo {
public:
    static constexpr int refreshTime = 120; // seconds that an offer stands
    static constexpr int refreshCost = 5;   // diamonds for another offer
    static constexpr int adRewardMin = 5;   // minutes that `AddMinute` adds

    explicit OrderInfo(FactoryInfo& factory);

    void Update(float mul);

    OrderState State() const { return static_cast<OrderState>(m_state.Get()); }
    OrderRarity Rarity() const { return static_cast<OrderRarity>(m_rarity.Get()); }
    bool InOrder() const { return State() == OrderState::Doing; }
    int CurBrick() const { return m_curBrick.Get(); }
    int Target() const { return m_target.Get(); }
    /// Seconds allowed once it is accepted.
    int TargetTime() const { return m_targetTime.Get(); }
    int TargetReward() const { return m_targetReward.Get(); }
    /// Seconds left of the offer or of the work.
    int RemainTime() const { return m_remainTime.Get(); }

    float GetProgress() const;
    float GetTimeProgress() const { return static_cast<float>(RemainTime()) / static_cast<float>(TargetTime()); }
    double getSecondBrick() const;
    static std::string_view GetColorStr(OrderRarity rarity);

    /// Replaces the order, whatever its state, by a new offer.
    void RandomOrder();
    /// `RandomOrder` for diamonds, or a toast when there are too few.
    void DiamondRandom();
    void AcceptOrder();
    /// A forklift has brought `count` units to one side of the dock.
    void AddProcess(int count, bool isleft);
    void AddMinute();
    /// Clears the dock and the ship. The caller goes on to `RandomOrder`.
    void GiveUp();
    /// Closes a finished order and returns the reward, which the caller pays.
    double GetReward();

    FactoryInfo& factoryInfo;
    const int worldID;
    OrderSideCtrl orderSideCtrl;

private:
    void SetState(OrderState state) { m_state.Set(static_cast<int>(state)); }
    void CheckTime();
    OrderRarity DrawRarity() const;

    SavedInt m_curBrick;
    SavedInt m_rarity;
    SavedInt m_target;
    SavedInt m_targetTime;
    SavedInt m_targetReward;
    SavedInt m_remainTime;
    SavedInt m_state;
    float curTime = 0; // towards the next whole second
};

} // namespace tide
