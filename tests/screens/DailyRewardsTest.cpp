// The rewards that follow the clock or stand in for it: sign-in, offline earnings, time warps and boosts.
#include "engine/core/WallClock.h"
#include "framework/save/LocalSave.h"
#include "monetisation/Hooks.h"
#include "screens/boosts/BoostMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/offline/OfflineMgr.h"
#include "screens/shop/ShopMgr.h"
#include "screens/sign_in/SignMgr.h"
#include "support/RewardsTest.h"

namespace tide {
namespace {

// Signs days through SignMgr and measures each reward as the change in what the player owns.
class SignIn : public RewardsTest {
protected:
    /// Whether the next day could be signed.
    static bool Sign(bool isAD = false)
    {
        SignMgr& sign = SignMgr::Instance();
        const int before = sign.SignDay();
        // Once all seven days are signed this asks for day 7 again. SignDay then stays the same
        // and the result is false.
        sign.TrySign(std::min(before + 1, 7), isAD);
        return sign.SignDay() > before;
    }

    static double Owned(const RefSign& day)
    {
        // For a chest, RewardNum names the rarity and not an amount, so the stock of that rarity
        // is what grows.
        if (day.RewardType == RewardType::Chest)
            return ChestMgr::Instance().Chests().at(static_cast<ChestRarity>(day.RewardNum)).ChestCount();
        return day.RewardType == RewardType::Coin ? Cash() : Diamonds();
    }
};

TEST_F(SignIn, EachOfSevenDaysPaysOnceHoweverLongThePlayerStaysAway)
{
    ASSERT_EQ(RefSign::Rows().size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        const RefSign row = RefSign::Require(day); // a copy: a restart loads the tables again
        // Odd days are signed with an advertisement and pay double, even days pay once.
        const int times = day % 2 + 1;
        const double before = Owned(row);
        EXPECT_TRUE(Sign(times == 2));
        EXPECT_FALSE(Sign());
        // The absences grow from one day to seven, yet the next signing is always the next day in
        // the row. Owned is read after the restart, so the reward has to have been saved.
        Restart(day * Day);
        EXPECT_EQ(Owned(row) - before, times * (row.RewardType == RewardType::Chest ? 1 : row.RewardNum)) << day;
    }
    EXPECT_FALSE(SignMgr::Instance().HasCanSign());
}

TEST_F(SignIn, TheDayTurnsAtLocalMidnightAndAWrongClockDoesNotLockIt)
{
    // The clock starts at local noon, so this is 23:59, and the two minutes further on cross
    // midnight.
    WallClock::Advance(12 * Hour - Minute);
    EXPECT_TRUE(Sign());
    WallClock::Advance(2 * Minute);
    EXPECT_TRUE(Sign());
    // Going back a day and returning must not open a day that has been signed already.
    WallClock::Advance(-Day);
    EXPECT_FALSE(Sign());
    WallClock::Advance(Day);
    EXPECT_FALSE(Sign());

    Restart(ThirtyYears);
    EXPECT_TRUE(Sign());
    Restart(-ThirtyYears);
    EXPECT_FALSE(Sign());
    // After the clock is put right, one ordinary day is enough. The player need not wait until the
    // date thirty years ahead comes round again.
    Restart(Day);
    EXPECT_TRUE(Sign());
}

class Offline : public RewardsTest {
protected:
    static OfflineMgr& Mgr() { return OfflineMgr::Instance(); }
    // Goes through the same pair of calls as a player who leaves the game and returns, with the
    // clock moved in between.
    static void BeAway(double seconds)
    {
        Mgr().OnPause(true);
        WallClock::Advance(seconds);
        Mgr().OnPause(false);
    }
};

TEST_F(Offline, AnAbsenceEarnsHalfTheIncomeFromAMinuteUpToTenHours)
{
    Mgr().OnPause(false); // the first start
    EXPECT_EQ(Mgr().TakeReward(), 0);

    // The clock, put right, pays nothing until it passes what was paid.
    const std::pair<double, double> cases[] = {
        {59, 0},           {60, 30},  {15 * Hour, 5 * Hour},  {ThirtyYears, 5 * Hour},
        {-ThirtyYears, 0}, {Hour, 0}, {ThirtyYears, Hour / 2}};
    // The rows build on each other. Thirty years ahead and back again leave the clock far behind
    // the moment already paid for, so the next hour earns nothing. The last thirty years then pass
    // that moment by just that one hour, which pays half an hour of income.
    for (const auto& [away, secondsOfIncome] : cases) {
        BeAway(away);
        EXPECT_EQ(Mgr().Uncollected().capped, secondsOfIncome == 5 * Hour);
        EXPECT_DOUBLE_EQ(Mgr().TakeReward(), Income() * secondsOfIncome) << away;
        EXPECT_EQ(Mgr().TakeReward(), 0);
    }

    // While the guide runs an absence earns nothing.
    MonetisationHooks::Instance().inGuide = [] { return true; };
    BeAway(Hour);
    WallClock::Advance(Hour); // nor the next frame, which comes an hour later
    Mgr().Update();
    EXPECT_EQ(Mgr().TakeReward(), 0);
}

TEST_F(Offline, UncollectedEarningsAddUpAndArePaidOnceHoweverTheGameEnds)
{
    // The second round ends without OnQuit, as when the game is killed, and has to pay the same as
    // the first.
    for (const bool quitsInOrder : {true, false}) {
        const double before = Cash();
        BeAway(Hour);
        BeAway(3 * Hour);
        EXPECT_EQ(Mgr().Uncollected().realTime, 4 * Hour);
        if (quitsInOrder)
            Mgr().OnQuit();

        // The first start pays the four hours at half the income, the second must add nothing.
        for (int start = 0; start < 2; ++start) {
            Restart();
            Mgr().OnPause(false);
            EXPECT_NEAR(Cash() - before, Income() * 2 * Hour, 0.5);
            EXPECT_EQ(Mgr().Uncollected().cash, 0);
        }
    }
}

TEST_F(Offline, QuittingFromTheBackgroundKeepsTheWholeAbsence)
{
    Mgr().OnPause(true);
    WallClock::Advance(Hour);
    // Quitting while paused must not start the absence afresh: the hour before it and the hour
    // after it count together.
    Mgr().OnQuit();
    Restart(Hour);
    Mgr().OnPause(false);
    EXPECT_EQ(Mgr().Uncollected().realTime, 2 * Hour);
}

using TimeWarps = RewardsTest;

TEST_F(TimeWarps, EachTradesDiamondsForSecondsOfIncome)
{
    const auto warps = ShopMgr::Instance().GetTypeList(ItemType::TimeWarp);
    ASSERT_FALSE(warps.empty());
    EXPECT_LE(warps.front().refShop.Param, 6); // a random mission can ask for three, and cannot be skipped

    for (const ShopItemInfo& warp : warps) {
        const double before = Cash();
        // One diamond short of two warps: at a price of 6, 11 pays for one and leaves 5, and the
        // second purchase changes neither diamonds nor cash.
        SetDiamonds(2 * warp.refShop.Param - 1);
        warp.UnLock();
        warp.UnLock();
        EXPECT_EQ(Diamonds(), warp.refShop.Param - 1);
        EXPECT_NEAR(Cash() - before, Income() * warp.refShop.Value, 0.5);
    }
}

using Boosts = RewardsTest;

TEST_F(Boosts, SavedBoostsAddUpUntilTheyEndAndTheFlyingRewardIsAnnouncedOnce)
{
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1);
    // The saved value is the Unix time at which a boost ends, not the seconds it has left.
    const auto inAMinute = static_cast<std::int64_t>(WallClock::UnixSeconds() + Minute);
    LocalSave::SetInt64("BoostTotalTime_Boost_x2", inAMinute);
    LocalSave::SetInt64("BoostTotalTime_Boost_x5", inAMinute);
    // The values were written behind the manager's back, so it takes a restart to read them.
    Restart();
    // The multipliers are added, 2 + 5, not multiplied. With no boost the total is 1.
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 7);

    const int& announced = CountMessages(SendType::ShowFlyReward);
    WallClock::Advance(Minute);
    // Many updates after the end must still give only one announcement.
    Tick(200, [] { BoostMgr::Instance().Update(); });
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1);
    EXPECT_EQ(announced, 1);
}

} // namespace
} // namespace tide
