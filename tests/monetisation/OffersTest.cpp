/*
 * Checks what the player gets for watching ads, along with free cash and grades. Request() asks
 * for rewards and counts those that are paid, and Play() updates the managers whose timers open
 * and close the offers. Daily caps depend on the date instead, which the tests move with Restart()
 * or WallClock.
 */
#include "engine/core/WallClock.h"
#include "engine/ui/Label.h"
#include "framework/save/LocalSave.h"
#include "monetisation/CallADMgr.h"
#include "monetisation/FreeCashMgr.h"
#include "monetisation/GradeMgr.h"
#include "monetisation/JqAdMgr.h"
#include "monetisation/NotAdsMgr.h"
#include "simulation/Hooks.h"
#include "support/RewardsTest.h"

namespace tide {
namespace {

using testing::HasSubstr;

class Offers : public RewardsTest {
protected:
    /// How many of that many requests pay.
    static int Request(ADType placement, int times)
    {
        // The reward raises a local variable, so what counts is a reward that runs before
        // ShowRewardAD() returns.
        int paid = 0;
        for (int i = 0; i < times; ++i)
            JqAdMgr::Instance().ShowRewardAD(placement, [&paid] { ++paid; });
        return paid;
    }

    static void Play(float seconds)
    {
        // One tick updates all three managers, so their timers stay in step.
        Tick(seconds, [] {
            AcceleratedMgr::Instance().OnUpdate();
            CallADMgr::Instance().Update();
            FreeCashMgr::Instance().Update();
        });
    }
};

TEST_F(Offers, DoubleIncomePaysTenTimesADayAndOthersWithoutLimit)
{
    EXPECT_EQ(Request(ADType::FlyCoin, 30), 30);
    EXPECT_FALSE(LocalSave::HasKey("Reward_Plus_FlyCoin"));

    EXPECT_EQ(Request(ADType::DoubleIncome, 7), 7);
    EXPECT_THAT(NotAdsMgr::Instance().GetRemainTimeDesc(ADType::DoubleIncome), HasSubstr("#00ff00> 3/10"));
    // An hour later it is still the same day and the count has been kept: of seven requests only
    // the remaining three pay.
    Restart(Hour);
    EXPECT_EQ(Request(ADType::DoubleIncome, 7), 3);
    EXPECT_THAT(NotAdsMgr::Instance().GetRemainTimeDesc(ADType::DoubleIncome), HasSubstr("#ff0000> 0/10"));

    // On a new day the count begins again, so one request leaves it at 1 and not at 11.
    Restart(Day);
    EXPECT_EQ(Request(ADType::DoubleIncome, 1), 1);
    EXPECT_EQ(LocalSave::GetInt("Reward_Plus_DoubleIncome"), 1);
}

TEST_F(Offers, TheNewCountIsAnnouncedBeforeTheRewardRuns)
{
    const int& announced = CountMessages(SendType::ADTimeChange);
    int seenByReward = 0;
    // Notes the number of announcements at the moment the reward runs; 0 would mean that the
    // reward came first.
    JqAdMgr::Instance().ShowRewardAD(ADType::DoubleIncome, [&] { seenByReward = announced; });
    EXPECT_EQ(seenByReward, 1);

    // A request without a reward to run still uses up one of the day's ten.
    JqAdMgr::Instance().ShowRewardAD(ADType::DoubleIncome, {});
    EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::DoubleIncome), 2);
}

TEST_F(Offers, ASpeedUpIsOfferedAtFourThenAtTwoAndAgainInTheNextRound)
{
    const ADAccelectinfo& offer = CallADMgr::Instance().GetInfo(AcceleratedType::Collect);
    const auto offered = [&offer] { return offer.IsOpen() ? offer.Mul() : 0; };

    // A round lasts 90 seconds: 20 at four, 20 at two and 50 without an offer. The steps stop at
    // 0.25, 20, 20.25, 40, 40.25, 90 and 90.25 seconds, on both sides of each change.
    const std::pair<float, int> steps[] = {{0.25f, 4}, {19.75f, 4}, {0.25f, 2}, {19.75f, 2},
                                           {0.25f, 0}, {49.75f, 0}, {0.25f, 4}};
    for (const auto& [seconds, mul] : steps) {
        Play(seconds);
        EXPECT_EQ(offered(), mul);
    }
    EXPECT_LT(CallADMgr::Instance().TimeDownProcess(), 0);
}

TEST_F(Offers, ARunningSpeedUpReachesTheSimulationAndHoldsBackItsOwnOffer)
{
    using enum AcceleratedType;
    const auto& rate = SimulationHooks::Instance().speedUpRate;
    AcceleratedMgr::Instance().StartAccelete(ProductCar, ADAccelectinfo::SpeedUpTime, 2);

    // 299 seconds are 29 into the fourth round, when an offer at two stands open. The garbage car
    // has it, while the product car's is held back by the speed-up still running.
    Play(299);
    EXPECT_EQ(rate(ProductCar), 2);
    EXPECT_EQ(rate(GarbageCar), 1);
    EXPECT_FALSE(CallADMgr::Instance().GetInfo(ProductCar).IsOpen());
    EXPECT_TRUE(CallADMgr::Instance().GetInfo(GarbageCar).IsOpen());

    Play(1);
    EXPECT_EQ(rate(ProductCar), 1);
}

TEST_F(Offers, FreeCashIsDueAtOnceAndThenAMinuteAfterEachOffer)
{
    FreeCashMgr& freeCash = FreeCashMgr::Instance();
    EXPECT_TRUE(freeCash.NowHasCash());
    EXPECT_EQ(freeCash.GetFreeCash(), Income() * 300);

    freeCash.Ready = true;
    freeCash.ReStart();
    // ReStart() begins a new minute, so cash is not yet due one step before its end.
    Play(59.75f);
    EXPECT_FALSE(freeCash.NowHasCash());
    Play(0.25f);
    EXPECT_TRUE(freeCash.NowHasCash());
    EXPECT_FALSE(freeCash.CachReady());
}

TEST_F(Offers, AButtonShowsTheTimeUntilMidnightInPlaceOfItsFaceAtTheCap)
{
    const SceneObject& button = Instantiate(R"(
        <canvas name="button">
          <ADBtnProxy adType="DoubleIncome" imgADIcon="ad" txtTime="time" hideList="face, glow"/>
          <image name="ad"/><image name="face"/><image name="glow"/><label name="time"/>
        </canvas>)");
    const auto shown = [&button] {
        std::string names;
        for (const SceneObject* child : button.Children())
            names += child->IsShown() ? child->Name() + " " : "";
        return names;
    };
    EXPECT_EQ(shown(), "face glow ");

    Request(ADType::DoubleIncome, 10);
    WallClock::Advance(Hour);
    // The button needs a moment to notice the cap. Its face and glow then give way to the time,
    // while the ad icon stays hidden in both states.
    RunFor(1.1f);
    EXPECT_EQ(shown(), "time ");
    EXPECT_EQ(button.At<Label>("time").Text(), "11:00:00");
}

TEST_F(Offers, ExperienceCarriesOverIntoGradesOfWhichOnlyTheLatterAreSaved)
{
    GradeMgr::Instance().Init();
    // The first two grades cost 200 and 300, so this sum reaches grade 3 with 7 left over. After
    // the restart the grade is still 3, but the 7 are gone.
    GradeMgr::Instance().SetCurExp(200 + 300 + 7);
    EXPECT_EQ(GradeMgr::Instance().CurExp(), 7);

    Restart();
    GradeMgr::Instance().Init();
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), 3);
    EXPECT_EQ(GradeMgr::Instance().CurExp(), 0);
}

} // namespace
} // namespace tide
