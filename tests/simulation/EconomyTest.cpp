// Levels, money, unlocking and switching factories, and what the save keeps of them.
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/windows/WindowMgr.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "support/SimulationTest.h"

namespace tide {
namespace {

using enum LVProfitType;
using testing::ElementsAre;
using testing::HasSubstr;

class Economy : public SimulationTest {
protected:
    using Report = std::tuple<MissionType, double, int>;

    // Records mission messages from the call onwards. Tests that fill a purse first call this
    // afterwards, or that income would appear among the reports.
    void ListenForMissions()
    {
        Send::RegisterMsg(SendType::MissionValueAdd, this, [this](MissionType type, double value, int world) {
            reports.emplace_back(type, value, world);
        });
    }

    // Mission type, value and world, in the order in which the messages came; the tests compare
    // the whole list, so an extra report fails them too.
    std::vector<Report> reports;
};

TEST_F(Economy, CostGrowsWithTheLevelAndFallsWithCards)
{
    Start();
    // A copy, so that changing the cost and the growth leaves the table and the factory's own
    // level as they were.
    RefLv row = Factory().Level(AddIncome).refLv;
    row.BaseCost = 100;
    row.GrindRate = 1;
    LVInfo level(row);

    EXPECT_EQ(level.GetCost(), 0) << "the first is free";
    EXPECT_TRUE(level.CanUpgrade());
    level.SetLv(2);
    EXPECT_NEAR(level.GetCost(), 5248.07, 0.01);
    EXPECT_FALSE(level.CanUpgrade());
    // A skill of 0.1 takes a tenth off: 5248.07 * 0.9 is about 4723.27. The same level object
    // answers with the new price, so the discount is reckoned at each call.
    SetSkill(ManagerCardType::Office, ManagerCardSkill::PriceCost, 0.1f);
    EXPECT_NEAR(level.GetCost(), 4723.27, 0.01);
}

TEST_F(Economy, BuyingALevelPaysAnnouncesAndRaisesTheIncome)
{
    Start();
    CurrencyMgr::Instance().AddCoin(100, 2);
    // Only the second purse was filled, so the first factory must not offer an upgrade on another
    // world's money.
    EXPECT_FALSE(Factory(1).factoryLvInfo.isGroup_AutoCanUp());
    EXPECT_TRUE(Factory(2).factoryLvInfo.isGroup_AutoCanUp());
    const double income = FactoryMgr::Instance().GetPerSecondIncome(2);
    // A reference to a running count: it is bound before the upgrades and read after them.
    const int& announced = CountMessages(SendType::AddProductCarInfo);
    ListenForMissions();

    Factory(2).Level(PackCarCap).Upgrade();
    Factory(2).Level(PackCarNum).Upgrade(/*isFree=*/true);

    // The capacity costs 44 of the 100 coins. The free forklift takes nothing from the purse and
    // so adds no SpendCash report, only the new count of 2.
    EXPECT_EQ(Cash(2), 56);
    EXPECT_THAT(reports, ElementsAre(Report{MissionType::SpendCash, 44, 2}, Report{MissionType::ForkliftCapacity, 1, 2},
                                     Report{MissionType::ForkliftCount, 2, 2}));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Factory(2).productCarCTR.ProductCars.size(), 2u);
    EXPECT_EQ(income, 2);
    EXPECT_FLOAT_EQ(FactoryMgr::Instance().GetPerSecondIncome(2), 2.3f);
}

TEST_F(Economy, TheSecondHalfOfTheLiftCapacityBringsALiftAndFreesTheSpeed)
{
    Start();
    Raise(LiftUnlock, 1);
    Raise(LiftCap, 30);
    // A reference to the live list, which therefore shows the second lift once the capacity has
    // brought it.
    const auto& lifts = Factory().liftMachineInfoCTR.LiftMachineInfos;
    EXPECT_EQ(Factory().Level(LiftSpeed).GetMaxLv(), 30);
    EXPECT_EQ(lifts.size(), 1u);

    // The capacity has to go up first: a speed of 35 lies above the limit of 30 that holds until
    // the second lift is there.
    Raise(LiftCap, 45);
    Raise(LiftSpeed, 35);
    EXPECT_EQ(Factory().Level(LiftSpeed).GetMaxLv(), 60);
    ASSERT_EQ(lifts.size(), 2u);
    EXPECT_EQ(std::pair(lifts[0].MaxStore(), lifts[0].HasGrabberNum()), std::pair(38, 12));
    EXPECT_EQ(std::pair(lifts[1].MaxStore(), lifts[1].HasGrabberNum()), std::pair(23, 3));
}

TEST_F(Economy, AFactoryWithoutARowCopiesTheFirstFactorys)
{
    // Removed before Start, so that the second factory finds no row of its own when it is built.
    RefTable<RefLv>::Instance().cacheMap.erase(201);
    Start();
    Raise(UnlockFloor, 2, 2);

    // The copied level is saved under a key of its own. Raising it to 2 in the second factory must
    // leave the first at 1.
    EXPECT_EQ(LocalSave::GetInt("137_UpgradeLv_LVInfo"), 2);
    EXPECT_EQ(Factory(1).Lv(UnlockFloor), 1);
}

TEST_F(Economy, PursesHoldWholeNumbers)
{
    Start();
    ListenForMissions();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // The purse drops the half coin, while the mission report keeps the full 102.5.
    currency.AddCoin(102.5);
    // Neither adding nothing nor paying a world that does not exist may send a report or throw.
    // Asking for the purse of such a world does throw.
    currency.AddCoin(0);
    currency.AddCoin(5, 99);

    EXPECT_EQ(Cash(), 102);
    EXPECT_THAT(reports, ElementsAre(Report{MissionType::EarnCash, 102.5, 1}));
    EXPECT_THROW(currency.GetCoin(99), Error);
}

TEST_F(Economy, DoubleIncomeIsBankedAndEveryFifthOfferGivesDiamonds)
{
    Start();
    // Income gets a tenth on top even without the offer: 10 becomes 11.
    EXPECT_DOUBLE_EQ(ProductIncomeMgr::Instance().AddIncome(10, 1), 11);
    // Four offers stop just short of the fifth, so the count towards the diamonds has to come
    // through the save along with the time.
    for (int offer = 0; offer < 4; ++offer)
        ProductIncomeMgr::Instance().StartDoubleIncome();
    SaveAndRestart();

    int diamonds = 0;
    SimulationHooks::Instance().grantDoubleIncomeDiamonds = [&](int granted) { diamonds += granted; };
    ProductIncomeMgr& income = ProductIncomeMgr::Instance();
    EXPECT_EQ(income.Timer(), 1200);
    // The first of these is the fifth in all: it grants the 20 diamonds and starts the count
    // again, which the other two bring to 2. The time grew by 300 an offer up to 1200; three more
    // would make 2100, but it stops at 1800.
    for (int offer = 0; offer < 3; ++offer)
        income.StartDoubleIncome();

    EXPECT_EQ(diamonds, 20);
    EXPECT_EQ(income.SeeADtime, 2);
    EXPECT_EQ(income.Timer(), 1800);
    // Doubling comes on top of the tenth: 10 * 1.1 * 2 = 22. With the 11 from before the restart
    // the purse holds 33.
    EXPECT_DOUBLE_EQ(income.AddIncome(10, 1), 22);
    EXPECT_EQ(Cash(), 33);
}

TEST_F(Economy, AutoCollectEmptiesTheCoinStoresForTenMinutes)
{
    Start();
    Factory(3).AddCoin(7);
    // Coins already in the store are collected by the message itself, before any time passes.
    Send::SendMsg(SendType::OpenAutoCollect);
    EXPECT_EQ(Cash(3), 7);

    Factory(3).AddCoin(5);
    // Steps of 0.25 are exact in binary, so 2398 of them add up to 599.5 without drift. Half a
    // second of the 600 is left, which GetCollectTime already gives as 0.
    Play(599.5f, 0.25f);
    EXPECT_EQ(Cash(3), 12);
    EXPECT_EQ(FactoryMgr::Instance().GetCollectTime(), 0);
    Play(0.5f, 0.25f);
    EXPECT_FALSE(FactoryMgr::Instance().AutoCollect);
}

TEST_F(Economy, AnUnlockedFactoryRunsUnseenFromSeaToSale)
{
    Start();
    FactoryUnlockMgr& unlocks = FactoryUnlockMgr::Instance();
    // One coin short of the price of 200,000, to try the limit from both sides.
    CurrencyMgr::Instance().AddCoin(199'999);
    EXPECT_FALSE(unlocks.CanUnlock(2));
    CurrencyMgr::Instance().AddCoin(1);
    EXPECT_TRUE(unlocks.CanUnlock(2));
    EXPECT_FALSE(unlocks.isWaitingUnlock(2));
    // The third factory waits for the second, and stops waiting once that is unlocked.
    EXPECT_TRUE(unlocks.isWaitingUnlock(3));

    unlocks.UnlockFactory(2);
    // Repeated on purpose: unlocking an unlocked factory must do no harm.
    unlocks.UnlockFactory(2);
    EXPECT_EQ(Cash(1), 0);
    EXPECT_FALSE(unlocks.isWaitingUnlock(3));

    PlayUntil([] { return Cash(2) > 0; }, 150);
    // Bricks sell at 11, and the purse keeps whole coins: two give 22 * 1.1 = 24.2, hence 24.
    EXPECT_THAT(Cash(2), testing::AnyOf(12, 24, 36, 48)) << "up to four bricks at 11, and a tenth on top";
    EXPECT_EQ(Cash(1) + Cash(3), 0);
    EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 1);
}

TEST_F(Economy, SwitchingWorldsHappensBehindTheCurtainWhichAlwaysLifts)
{
    Start();
    FactoryMgr& factories = FactoryMgr::Instance();
    const int& changes = CountMessages(SendType::FactoryChange);

    factories.Switch(3);
    // The world changes only once the curtain is closed: not yet after 0.9 seconds, but by 2.4.
    Play(0.9f);
    EXPECT_EQ(factories.CurFactoryID(), 1);
    Play(1.5f);
    EXPECT_EQ(factories.CurFactoryID(), 3);

    // No such world exists. The switch must report that, send no second FactoryChange, stay in
    // world 3 and still take the curtain away.
    factories.Switch(42);
    Play(2.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre("error RefWorld key:42"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(factories.refWorld->Index, 3);
    EXPECT_FALSE(WindowMgr::IsOpen("BlackWindow"));
}

TEST_F(Economy, EverythingSavedIsBackAfterARestart)
{
    Start();
    CurrencyMgr::Instance().AddCoin(FactoryUnlockMgr::UnlockPrice, 1);
    FactoryUnlockMgr::Instance().UnlockFactory(2);
    FactoryMgr::Instance().SetCurFactoryID(2);
    CurrencyMgr::Instance().AddDiamond(17);
    // The second lift, whose store is watched below, comes only with enough lift capacity.
    UpgradeFully(Factory(2));
    Factory(2).AddCoin(9);
    // Gives the first offer, which asks for nothing, time to be replaced before one is accepted.
    Play(2);
    Factory(2).orderInfo.AcceptOrder();
    // Waits until boxes and the second lift's store are above zero; otherwise the comparison could
    // pass on values that merely start at zero.
    PlayUntil([] { return Factory(2).orderLeftInfo.HasBox() > 1; });
    PlayUntil([] { return Factory(2).liftMachineInfoCTR.LiftMachineInfos[1].Store() > 0; });

    // Fetches everything anew at each call and returns copies, so what was taken before the
    // restart can be compared with the game after it.
    const auto snapshot = [] {
        const FactoryInfo& factory = Factory(2);
        const OrderInfo& order = factory.orderInfo;
        const LiftMachineInfo& lift = factory.liftMachineInfoCTR.LiftMachineInfos.at(1);
        return std::tuple(FactoryMgr::Instance().CurFactoryID(), FactoryUnlockMgr::Instance().UnlockedFactory, Cash(2),
                          CurrencyMgr::Instance().Diamond(), factory.Coin(), factory.FloorsPerSecondIncome,
                          factory.carInfos.carInfos.size(), factory.productCarCTR.ProductCars.size(), lift.Store(),
                          factory.wasterPoolInfo.Store(), order.State(), order.Rarity(), order.CurBrick(),
                          order.Target(), order.TargetTime(), order.TargetReward(), order.RemainTime(),
                          order.orderSideCtrl.thisSingleMaxNum, factory.orderLeftInfo.HasBox());
    };
    const auto before = snapshot();
    SaveAndRestart();
    EXPECT_EQ(snapshot(), before);

    // Renaming a key for both saving and loading would pass the comparison above, yet lose the
    // progress in existing saves. The names are therefore checked as well.
    for (const char* key :
         {"CURRENT_FACTORY_ID_KEY", "UnlockFactorySaveKey", "2_Gold", "Diamond", "Factory_FACTORY_COIN_KEY2",
          "216_UpgradeLv_LVInfo", "2_1_LiftMachineStore", "2_WaterPoolHasStore", "2_OrderCurBrick", "2_OrderRarity",
          "2_OrderTarget", "2_OrderTargetTime", "2_OrderTargetReward", "2_OrderRemainTime", "2_OrderState",
          "2_OrderLeftHasBox", "DoubleIncome_Time"})
        EXPECT_TRUE(LocalSave::HasKey(key)) << key;
}

TEST_F(Economy, DamagedValuesInTheSaveAreLoggedAndMended)
{
    const std::map<std::string, int> numbers{{"CURRENT_FACTORY_ID_KEY", 99}, {"101_UpgradeLv_LVInfo", -3},
                                             {"109_UpgradeLv_LVInfo", 50},   {"103_UpgradeLv_LVInfo", 2},
                                             {"1_0_LiftMachineStore", -5},   {"1_OrderState", 77}};
    for (const auto& [key, value] : numbers)
        LocalSave::SetInt(key, value);
    // Texts that a number parser may take but that give no finite amount; both purses must come
    // out at 0.
    LocalSave::SetString("1_Gold", "NaN");
    LocalSave::SetString("Diamond", "1e999");
    Start();

    const std::vector<std::string> errors = TakeErrors();
    // One message for each damaged value and no more: six numbers and two texts make eight.
    EXPECT_EQ(errors.size(), numbers.size() + 2);
    for (const auto& [key, value] : numbers)
        EXPECT_THAT(errors, testing::Contains(HasSubstr(key)));
    // A world number of 99 is brought down to the last factory, not back to the first.
    EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 6);
    EXPECT_EQ(Cash() + CurrencyMgr::Instance().Diamond(), 0);
    EXPECT_EQ(Factory().Lv(UnlockFloor), 1);
    EXPECT_EQ(Factory().liftMachineInfoCTR.LiftMachineInfos.at(0).Store(), 0);
    EXPECT_EQ(Factory().orderInfo.State(), OrderState::Idle);

    Factory().Level(PackCarNum).Upgrade(/*isFree=*/true);
    EXPECT_EQ(Factory().productCarCTR.ProductCars.size(), 9u);
}

} // namespace
} // namespace tide
