/*
 * Sends icons flying to a counter and runs the flight's action when they land. The action waits in
 * owed under the flight's number, and Settle takes it out from there, whether an arrival or a save
 * comes first. FlyReward adds a debt in OwedRewards, which the action pays.
 */
#include "screens/fly/ShowFlyEffectMgr.h"

#include "framework/pools/ObjectPool.h"
#include "framework/windows/UIRootTwoD.h"
#include "screens/fly/OwedRewards.h"
#include "screens/fly/UIFLyProxy.h"
#include "screens/main/BattleWindow.h"

namespace tide {
namespace {

constexpr float BurstRadius = 0.75f;
constexpr float StartSize = 1, EndSize = 0.8f;

} // namespace

void ShowFlyEffectMgr::init()
{
    Send::RegisterMsg(SendType::ShowFlyCoin, this, &ShowFlyEffectMgr::eventCallFly);
    Send::RegisterMsg(SendType::SaveGame, this, &ShowFlyEffectMgr::SettleAll);
}

void ShowFlyEffectMgr::ShowFlyEffect(Vec3 start, Vec3 end, int count, std::string_view iconStr,
                                     std::function<void()> action)
{
    const int flight = ++flights;
    if (action)
        owed.emplace(flight, std::move(action));
    // With no icons there is no arrival to wait for, so the action runs at once.
    if (count <= 0)
        Settle(flight);

    std::function<void()> onArrival = [this, flight] { Settle(flight); };
    for (int i = 0; i < count; ++i) {
        SceneObject& object = ObjectPool::Instance().Get("UIFly", UIRootTwoD::Instance().tipCanvas, false);
        object.SetAsLastSibling();
        UIFLyProxy& icon = object.GetOrAdd<UIFLyProxy>();
        icon.SetData(iconStr);
        // Only the first icon carries the callback; the exchange leaves the others an empty one.
        // They share a start and an end, so one arrival speaks for all.
        icon.Spawn(start, end, BurstRadius, std::exchange(onArrival, nullptr), StartSize, EndSize);
    }
}

void ShowFlyEffectMgr::FlyReward(CurrencyType currency, Vec3 start, int count, double amount)
{
    // Owed before anything that may fail, so that the step which took the reward's price never ends without its debt.
    const bool diamonds = currency == CurrencyType::Diamond;
    const int debt = OwedRewards::Instance().Owe(diamonds ? OwedKind::Diamonds : OwedKind::Cash, amount);
    const BattleTopProxy& counters = *BattleWindow::Instance().battleTopProxy;
    const SceneObject& counter = diamonds ? counters.DiamondImg : counters.GoldImg;
    ShowFlyEffect(start, counter.Position(), count, diamonds ? DiamondIcon : CashIcon,
                  [debt] { OwedRewards::Instance().Pay(debt); });
}

void ShowFlyEffectMgr::eventCallFly(MsgArgs args)
{
    // The amount is optional in the message. Without it the icons fly for show: Owe gets 0,
    // returns 0, and paying 0 does nothing.
    constexpr std::size_t Amount = 3;
    FlyReward(args.Get<CurrencyType>(0), args.Get<Vec3>(1), args.Get<int>(2),
              args.size() > Amount ? args.Get<double>(Amount) : 0);
}

void ShowFlyEffectMgr::Settle(int flight)
{
    // The entry leaves the map before its action runs, so icons that land after a save has settled
    // their flight find nothing to run.
    if (const auto debt = owed.extract(flight))
        debt.mapped()();
}

void ShowFlyEffectMgr::SettleAll()
{
    // Takes the first entry anew each time, since an action may change the map. A failing action
    // has already left it, so the loop still moves on.
    while (!owed.empty())
        Guarded([this] { Settle(owed.begin()->first); });
}

} // namespace tide
