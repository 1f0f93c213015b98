/*
 * Runs a factory's single order: draws its terms, counts down its time, books deliveries and hands
 * out the reward. A new order is `Idle`, on offer until its time runs out and another replaces it.
 * Once accepted it is `Doing`, and ends as `Done` when `AddProcess` reaches the target or as
 * `OutTime` when the clock does. Both stop the clock; `GetReward` closes a finished order, and
 * `AddMinute` sets one going again. State, terms and progress are saved values, which the
 * constructor takes up again.
 */
#include "simulation/orders/OrderInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/WholeStep.h"
#include "framework/bus/ReportMission.h"
#include "framework/bus/Send.h"
#include "framework/windows/MsgTipWindow.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryInfo.h"

namespace tide {
namespace {

constexpr SaveRange<int> States{static_cast<int>(OrderState::None), static_cast<int>(OrderState::OutTime)};
constexpr SaveRange<int> Rarities{static_cast<int>(OrderRarity::Normal), static_cast<int>(OrderRarity::Epic)};

struct Terms {
    float share; // of the factory's nominal production during the base time
    int baseTime;
    int weight;
    std::string_view colour;
};

const Terms& TermsOf(OrderRarity rarity)
{
    static constexpr Terms Normal{0.6f, 360, 50, "#A5A5A5"};
    static constexpr Terms Rare{0.9f, 540, 50, "#49D2FF"};
    static constexpr Terms Epic{1.4f, 840, 10, "#FF9600"};
    return rarity == OrderRarity::Epic ? Epic : rarity == OrderRarity::Rarity ? Rare : Normal;
}

int WithSkill(const FactoryInfo& factory, ManagerCardSkill skill, int value)
{
    // An effect of 0.25 turns 360 into 450.
    return ToInt((1 + factory.Skill(ManagerCardType::Office, skill)) * static_cast<float>(value));
}

} // namespace

OrderInfo::OrderInfo(FactoryInfo& factory)
    : factoryInfo(factory), worldID(factory.FactoryID),
      m_curBrick(Format("{0}_OrderCurBrick", worldID), 0, SavedCounts),
      m_rarity(Format("{0}_OrderRarity", worldID), Rarities.least, Rarities),
      m_target(Format("{0}_OrderTarget", worldID), 0, SavedCounts),
      m_targetTime(Format("{0}_OrderTargetTime", worldID), 0, SavedCounts),
      m_targetReward(Format("{0}_OrderTargetReward", worldID), 0, SavedCounts),
      m_remainTime(Format("{0}_OrderRemainTime", worldID), 0, SavedCounts),
      m_state(Format("{0}_OrderState", worldID), States.least, States)
{
    orderSideCtrl.SetMax(Target());

    // A saved order that is `Done` or `OutTime` is left as it stands, for the reward to be fetched
    // or time to be added.
    if (State() == OrderState::None)
        RandomOrder();
    else if (State() == OrderState::Idle || InOrder())
        CheckTime();
}

void OrderInfo::Update(float mul)
{
    if (State() == OrderState::Done || State() == OrderState::OutTime)
        return;
    curTime += Time::Delta() * mul;
    if (curTime < 1)
        return;

    // One update takes off at most one second, however large the step was.
    curTime = 0;
    if (RemainTime() > 0)
        m_remainTime.Set(RemainTime() - 1);
    CheckTime();
}

void OrderInfo::CheckTime()
{
    // An order with a target of 0, as drawn when nothing is being produced, is replaced at the
    // next check whatever time it has left.
    if (Target() != 0 && RemainTime() > 0)
        return;
    if (Target() != 0 && InOrder()) {
        SetState(OrderState::OutTime);
        Send::SendMsg(SendType::OrderOutTime);
    } else {
        RandomOrder();
    }
}

float OrderInfo::GetProgress() const
{
    return Target() == 0 ? 0 : static_cast<float>(CurBrick()) / static_cast<float>(Target());
}

double OrderInfo::getSecondBrick() const
{
    return factoryInfo.FloorsPerSecondProduct;
}

std::string_view OrderInfo::GetColorStr(OrderRarity rarity)
{
    return TermsOf(rarity).colour;
}

void OrderInfo::RandomOrder()
{
    // Each step of haste takes time off the limit and adds to the reward.
    constexpr int HasteSteps = 3;
    constexpr int SecondsPerHaste = 30;
    constexpr float RewardPerHaste = 0.2f;

    m_rarity.Set(static_cast<int>(DrawRarity()));
    const Terms& terms = TermsOf(Rarity());
    const int haste = Random::Range(0, HasteSteps);
    // At 2 pieces per second a normal order comes to 2 * 0.6 * 360 = 432, before the random factor
    // moves it by up to a fifth either way. With a haste of 2 its limit falls from 360 to 300
    // seconds and its reward rises to 1.4 times the worth, before skills.
    m_target.Set(ToInt(getSecondBrick() * terms.share * terms.baseTime * Random::Range(0.8f, 1.2f)));

    const float worth = factoryInfo.SinglePrice() * static_cast<float>(Target());
    const int reward = ToInt((1 + RewardPerHaste * static_cast<float>(haste)) * worth);
    m_targetTime.Set(
        WithSkill(factoryInfo, ManagerCardSkill::OrderExtension, terms.baseTime - SecondsPerHaste * haste));
    m_targetReward.Set(WithSkill(factoryInfo, ManagerCardSkill::OrderReward, reward));

    orderSideCtrl.SetMax(Target());
    m_curBrick.Set(0);
    // This is how long the offer stands; the limit for the work replaces it in `AcceptOrder`.
    m_remainTime.Set(refreshTime);
    SetState(OrderState::Idle);
    Send::SendMsg(SendType::RefreshNewOrder);
}

OrderRarity OrderInfo::DrawRarity() const
{
    // With the floor level at 1, the draw is skipped and the order is always normal.
    if (factoryInfo.Lv(LVProfitType::UnlockFloor) == 1)
        return OrderRarity::Normal;

    const int normal = TermsOf(OrderRarity::Normal).weight;
    const int rare = TermsOf(OrderRarity::Rarity).weight;
    const int epic = WithSkill(factoryInfo, ManagerCardSkill::EpicOrder, TermsOf(OrderRarity::Epic).weight);
    const int drawn = Random::Range(1, normal + rare + epic + 1);
    // The weights lie end to end: up to 50 is normal, 51 to 100 rare, and anything above epic. The
    // skill lengthens only the epic stretch, so an effect of 0.5 widens it from 10 to 15.
    if (drawn <= normal)
        return OrderRarity::Normal;
    return drawn <= normal + rare ? OrderRarity::Rarity : OrderRarity::Epic;
}

void OrderInfo::DiamondRandom()
{
    CurrencyMgr& currency = CurrencyMgr::Instance();
    if (currency.Diamond() < refreshCost) {
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    const WholeStep step;
    currency.MinusDiamond(refreshCost);
    RandomOrder();
}

void OrderInfo::AcceptOrder()
{
    // Accepting a running order again would wind its clock back to the full limit.
    if (State() != OrderState::Idle)
        return;
    factoryInfo.orderLeftInfo.SetHasBox(0);
    SetState(OrderState::Doing);
    m_remainTime.Set(TargetTime());
    Send::SendMsg(SendType::AcceptOrder);
}

void OrderInfo::AddProcess(int count, bool isleft)
{
    // A forklift picks the dock when it loads, so the order may have ended before it arrives; such
    // a load is not counted.
    if (!InOrder())
        return;
    m_curBrick.Set(CurBrick() + count);
    orderSideCtrl.AddStore(count, isleft);
    if (CurBrick() >= Target()) {
        // Progress stops at the target: 95 of 100 plus a load of 10 is stored as 100, not 105.
        m_curBrick.Set(Target());
        SetState(OrderState::Done);
        Send::SendMsg(SendType::OrderSucess);
        orderSideCtrl.makeFull();
    }
    Send::SendMsg(SendType::OrderProcessChange);
}

void OrderInfo::AddMinute()
{
    // After a timeout nothing remains, so the order gets just the added minutes, and the pieces
    // already delivered still count.
    m_remainTime.Set(RemainTime() + adRewardMin * 60);
    SetState(OrderState::Doing);
    Send::SendMsg(SendType::OrderProcessChange);
}

void OrderInfo::GiveUp()
{
    orderSideCtrl.GiveUp();
    factoryInfo.orderLeftInfo.SetHasBox(0);
}

double OrderInfo::GetReward()
{
    factoryInfo.orderLeftInfo.SetHasBox(0);
    if (State() != OrderState::Done) {
        Log::Info("The order of factory {} is not finished and pays nothing", worldID);
        return 0;
    }

    const int reward = TargetReward();
    // Leaving `Done` makes a second call pay nothing. With no time remaining, the next full second
    // in `Update` draws a new order.
    SetState(OrderState::None);
    m_remainTime.Set(0);
    factoryInfo.orderLeftInfo.ReStart();
    orderSideCtrl.ReSet();
    Send::SendMsg(SendType::GetOrderReward, reward);
    ReportMission(MissionType::CompleteOrder, 1.0, worldID);
    return reward;
}

} // namespace tide
