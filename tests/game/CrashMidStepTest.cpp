// A crash in the middle of a step that moves value, such as buying, opening or paying, leaves on disk the save as it
// stood before the step or after it, never between. A listener that throws in the middle of one leaves it whole.
#include "cards/ManagerCardInfo.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"
#include "framework/bus/Send.h"
#include "framework/settings/SettingsMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/chests/ChestWindow.h"
#include "screens/fly/OwedRewards.h"
#include "screens/fly/ShowFlyEffectMgr.h"
#include "screens/offline/OfflineMgr.h"
#include "screens/shop/ShopWindow.h"
#include "screens/sign_in/SignMgr.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "support/CrashAt.h"
#include "support/GameTest.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sys/mman.h>

namespace tide {
namespace {

using Save = std::map<std::string, Preferences::Value>;

constexpr double Hour = 3600;    // seconds
constexpr double InFlight = 0.2; // seconds: the icons have burst out and are still far from their counter
constexpr double Landed = 2;     // seconds: all the icons are in
constexpr int TimeWarpCost = 6;  // diamonds, for the first
constexpr const char* LastWords = "CarshCallBack";
constexpr double PlentyOfCash = 1e6;
constexpr std::string_view UpgradedArea = "Dummy010/house";
constexpr std::string_view OrderButton = "LeftBottom/Order";
static_assert(Landed < Preferences::FlushDelay, "the test's own game must not flush over what the crash left");

/// The keys in which two saves differ, with both values.
std::string Differences(const Save& from, const Save& to)
{
    const auto text = [](const Save& save, const std::string& key) {
        const auto value = save.find(key);
        return value == save.end()
                   ? std::string("none")
                   : std::visit([](const auto& held) { return fmt::format("{}", held); }, value->second);
    };
    std::set<std::string> keys;
    for (const Save* save : {&from, &to})
        for (const auto& [key, value] : *save)
            if (!from.contains(key) || !to.contains(key) || from.at(key) != to.at(key))
                keys.insert(key);
    std::string differences;
    for (const std::string& key : keys)
        differences += fmt::format("\n  {}: {} -> {}", key, text(from, key), text(to, key));
    return differences;
}

/// A listener that faults the first time it hears its message.
void Fault()
{
    *static_cast<volatile char*>(mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) = 1;
}

class MidStep;
using Action = void (MidStep::*)();

/// The step crashes as it enters `function` for the `call`th time or, where there is no function, in a listener of
/// `message`.
struct CrashPoint {
    const char* name;
    Action setUp; ///< brings the game to the step, and is saved
    Action step;  ///< what the player does
    const void* function;
    int call;
    SendType message = {};
};

void PrintTo(const CrashPoint& point, std::ostream* out)
{
    *out << point.name;
}

class MidStep : public GameTest {
public:
    MidStep() { StartPlaying(); }

    void InTheShop()
    {
        const ChestInfo& epic = *ChestMgr::Instance().GetChestInfo(ChestRarity::Epic);
        CurrencyMgr::Instance().AddDiamond(epic.refChest.BaseCost - Diamonds());
        TapAndSettle("BtnShop/Shop");
    }
    void WithAChest()
    {
        InTheShop();
        TapAndSettle("epic/BG/btnBuy");
    }
    void WithTheChestOpen()
    {
        WithAChest();
        TapAndSettle("epic/BG/btnOpen");
    }
    void AtTheTimeWarps()
    {
        CurrencyMgr::Instance().AddDiamond(TimeWarpCost - Diamonds());
        ShopWindow::OpenWindow(ShopPageType::TimeWarp);
        game.Run(1);
    }
    void Offline()
    {
        game.Away(2 * Hour);
        game.Run(0.5);
    }
    void WithCashInTheAir()
    {
        Offline();
        Collect();
        game.Run(InFlight);
    }
    void AtTheSignIn()
    {
        SignMgr::Instance().OpenWindow();
        game.Run(0.5);
    }

    void AtTheUpgrades()
    {
        Preferences::SetInt("HasRate", 1); // or a new floor brings up the rating prompt
        CurrencyMgr::Instance().AddCoin(PlentyOfCash);
        const Vec3 house = playtest::Require(UpgradedArea).Position();
        game.Look(house.x, house.z, 60);
        TapAndSettle(UpgradedArea);
        // The rows of the sheet follow the area's group. The first level of some is free, and a step that takes no
        // cash would show nothing.
        const FactoryLvInfo::Group& levels = Factory().factoryLvInfo.Group_Machine;
        const auto priced =
            std::ranges::find_if(levels, [](const LVInfo* level) { return level->GetCost() > 0 && !level->IsMax(); });
        ASSERT_NE(priced, levels.end());
        upgradeRow = static_cast<int>(priced - levels.begin()) + 1;
    }
    void AtTheWorldMap()
    {
        CurrencyMgr::Instance().AddCoin(FactoryUnlockMgr::UnlockPrice);
        TapAndSettle("Btn_map");
    }
    void AtTheDoubleIncome() { TapAndSettle("btnDoubleRV"); }
    void WithCoinsInTheStore() { Factory().AddCoin(500); }
    void WithAMissionMet()
    {
        MeetMissions();
        game.Run(0.5);
    }
    void WithAnOrderDone()
    {
        TapAndSettle(OrderButton);
        TapAndSettle("Btn_Accept");
        OrderInfo& order = Factory().orderInfo;
        order.AddProcess(order.Target(), true);
        TapAndSettle(OrderButton);
    }

    void Buy() { game.Tap("epic/BG/btnBuy"); }
    void BuyALevel()
    {
        const SceneObject* row = AutoAreaUpgradeWindow::Instance().upgreadePanal->Cell(upgradeRow);
        if (!row)
            Fail("row {} of the upgrades is out of view", upgradeRow);
        game.TapAt(playtest::MiddleOf(row->At("Btn_upgrade")));
    }
    void UnlockAWorld() { game.Tap("02/Btn_money"); }
    void TakeTheDoubleIncome() { game.Tap("Win_DoubleRewardWindow/Root/bg/Btn_ADS"); }
    void CollectAMission() { game.Tap("panel/Mission 0/btn"); }
    void CollectTheOrder() { game.Tap("Btn_Reward"); }
    void Quit() { OfflineMgr::Instance().OnQuit(); } // what the game does as it ends, before its last flush
    void Open() { game.Tap("epic/BG/btnOpen"); }
    void DealTheFirstReward()
    {
        game.Tap("Win_ChestWindow/btnClose");
        game.Run(ChestWindow::DealTime);
    }
    void BuyATimeWarp() { game.Tap("TimeWarp/plane/item/BG/btnBuy"); }
    void Collect() { game.Tap("Win_OfflineWindow/Root/bg/bg01/Btn_OK"); }
    void Land() { game.Run(Landed); }
    void Sign() { game.Tap("Btn_Sign"); }
    void CollectTheStore() { Factory().CollectCoin(); }

    int upgradeRow = 0; ///< of the level that `BuyALevel` buys
};

// The purse of the world on screen, as offline earnings are paid.
constexpr auto PlainAddCoin = static_cast<void (CurrencyMgr::*)(double)>(&CurrencyMgr::AddCoin);

class CrashMidStepDeathTest : public MidStep, public testing::WithParamInterface<CrashPoint> {};

const CrashPoint CrashPoints[] = {
    {"BuyingAChestAsTheDiamondsAreSpent", &MidStep::InTheShop, &MidStep::Buy, nullptr, 0, SendType::DiamondChange},
    {"OpeningAChestBeforeItIsRolled", &MidStep::WithAChest, &MidStep::Open, EntryOf(&ChestMgr::Reveal), 1},
    {"OpeningAChestBetweenTheDebtsOfTwoRewards", &MidStep::WithAChest, &MidStep::Open, EntryOf(&OwedRewards::Owe), 2},
    {"PayingACardBeforeItsPiecesAreAdded", &MidStep::WithTheChestOpen, &MidStep::DealTheFirstReward,
     EntryOf(&ManagerCardInfo::AddPiece), 1},
    {"CollectingOfflineEarningsBeforeTheyFly", &MidStep::Offline, &MidStep::Collect,
     EntryOf(&ShowFlyEffectMgr::FlyReward), 1},
    {"PayingCashThatLandsBeforeThePurseIsFilled", &MidStep::WithCashInTheAir, &MidStep::Land,
     EntryOf(static_cast<void (CurrencyMgr::*)(double, int)>(&CurrencyMgr::AddCoin_reward)), 1},
    {"BuyingATimeWarpAsTheDiamondsAreSpent", &MidStep::AtTheTimeWarps, &MidStep::BuyATimeWarp, nullptr, 0,
     SendType::DiamondChange},
    {"SigningInAsTheDayIsCounted", &MidStep::AtTheSignIn, &MidStep::Sign, nullptr, 0, SendType::TaskValueChange},
    // Only a payment vibrates.
    {"BuyingALevelAsTheCashIsPaid", &MidStep::AtTheUpgrades, &MidStep::BuyALevel, EntryOf(&SettingsMgr::PlayVibrate),
     1},
    {"UnlockingAWorldAsTheCashIsPaid", &MidStep::AtTheWorldMap, &MidStep::UnlockAWorld,
     EntryOf(&SettingsMgr::PlayVibrate), 1},
    {"PayingUncollectedEarningsAtQuitBeforeThePurseIsFilled", &MidStep::Offline, &MidStep::Quit, EntryOf(PlainAddCoin),
     1},
    {"TakingTheDoubleIncomeOnceItsUseIsCounted", &MidStep::AtTheDoubleIncome, &MidStep::TakeTheDoubleIncome,
     EntryOf(&ProductIncomeMgr::StartDoubleIncome), 1},
    {"CollectingTheCoinStoreAsThePurseIsFilled", &MidStep::WithCoinsInTheStore, &MidStep::CollectTheStore, nullptr, 0,
     SendType::GoldChange},
};

TEST_P(CrashMidStepDeathTest, LeavesTheSaveAsBeforeOrAfterTheStep)
{
    const CrashPoint& point = GetParam();
    if (point.function && !CanBreak)
        GTEST_SKIP() << "no breakpoints on this processor";
    (this->*point.setUp)();
    ASSERT_TRUE(Preferences::Flush());
    const Save before = Preferences::All();

    const Ending ending = RunToCrash(
        [&] {
            if (!point.function)
                Send::RegisterMsg(point.message, this, [] { Fault(); });
            (this->*point.step)();
        },
        point.function, point.call);
    ASSERT_TRUE(ending.crashed) << "the step ran to its end";
    EXPECT_THAT(ending.errors, testing::HasSubstr(LastWords));

    (this->*point.step)(); // here it goes on unharmed
    const Save after = Preferences::All();
    ASSERT_TRUE(after != before);

    game.Reset(); // reads what the crash left on disk
    const Save crashed = Preferences::All();
    EXPECT_TRUE(crashed == before || crashed == after)
        << "since before:" << Differences(before, crashed) << "\nuntil after:" << Differences(crashed, after);
    game.Start();
}

INSTANTIATE_TEST_SUITE_P(Game, CrashMidStepDeathTest, testing::ValuesIn(CrashPoints),
                         [](const auto& point) { return point.param.name; });

TEST_F(MidStep, AListenerThatThrowsAsTheDiamondsAreSpentLeavesTheChestBought)
{
    InTheShop();
    const double diamonds = Diamonds();
    Send::RegisterMsg(SendType::DiamondChange, this, [] { throw std::runtime_error("a faulty listener"); });
    Buy();
    Send::UnregisterAll(this);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("a faulty listener"));

    ASSERT_TRUE(Preferences::Flush());
    game.Reset();
    game.Start();
    EXPECT_EQ(Diamonds(), diamonds - ChestMgr::Instance().GetChestInfo(ChestRarity::Epic)->refChest.BaseCost);
    EXPECT_EQ(ChestMgr::Instance().GetChestInfo(ChestRarity::Epic)->ChestCount(), 1);
}

/// A listener of `message` throws the first time that it hears one that `heard` accepts, or any where there is none.
struct ThrowPoint {
    const char* name;
    Action setUp;
    Action step;
    SendType message;
    bool (*heard)(MsgArgs) = nullptr;
};

void PrintTo(const ThrowPoint& point, std::ostream* out)
{
    *out << point.name;
}

bool PaysCash(MsgArgs change)
{
    return change.size() > 0 && change.Get<double>(0) < 0;
}

class ThrowMidStepTest : public MidStep, public testing::WithParamInterface<ThrowPoint> {};

const ThrowPoint ThrowPoints[] = {
    {"BuyingALevelAsTheCashIsPaid", &MidStep::AtTheUpgrades, &MidStep::BuyALevel, SendType::GoldChange, PaysCash},
    {"UnlockingAWorldAsTheCashIsPaid", &MidStep::AtTheWorldMap, &MidStep::UnlockAWorld, SendType::GoldChange, PaysCash},
    {"BuyingATimeWarpAsTheDiamondsAreSpent", &MidStep::AtTheTimeWarps, &MidStep::BuyATimeWarp, SendType::DiamondChange},
    {"SigningInAsTheDayIsCounted", &MidStep::AtTheSignIn, &MidStep::Sign, SendType::TaskValueChange},
    {"PayingACardAsItIsUnlocked", &MidStep::WithTheChestOpen, &MidStep::DealTheFirstReward,
     SendType::MgrCardCountChange},
    {"CollectingAMissionAsTheDiamondsArePaid", &MidStep::WithAMissionMet, &MidStep::CollectAMission,
     SendType::DiamondChange},
    {"CollectingAnOrderAsItIsMarkedPaid", &MidStep::WithAnOrderDone, &MidStep::CollectTheOrder,
     SendType::GetOrderReward},
    {"PayingUncollectedEarningsAtQuit", &MidStep::Offline, &MidStep::Quit, SendType::GoldChange},
    {"TakingTheDoubleIncomeAsItsUseIsCounted", &MidStep::AtTheDoubleIncome, &MidStep::TakeTheDoubleIncome,
     SendType::ADTimeChange},
    {"CollectingTheCoinStoreAsThePurseIsFilled", &MidStep::WithCoinsInTheStore, &MidStep::CollectTheStore,
     SendType::GoldChange},
};

// The faulty run is a copy of the process, whose save is then set beside the save of the step run without a fault.
TEST_P(ThrowMidStepTest, LeavesTheStepWhole)
{
    const ThrowPoint& point = GetParam();
    (this->*point.setUp)();
    ASSERT_TRUE(Preferences::Flush());
    const Save before = Preferences::All();

    const Ending faulty = RunToCrash([&] {
        bool thrown = false;
        Send::RegisterMsg(point.message, this, [&thrown, &point](MsgArgs args) {
            if (!thrown && (!point.heard || point.heard(args))) {
                thrown = true;
                throw std::runtime_error("a faulty listener");
            }
        });
        Guarded([&] { (this->*point.step)(); });
        Send::UnregisterAll(this);
        const std::vector<std::string> errors = game.TakeErrors();
        if (!thrown || errors != std::vector<std::string>{"a faulty listener"} || !Preferences::Flush()) {
            std::fprintf(stderr, "thrown: %d, errors: %zu\n", thrown, errors.size());
            std::_Exit(EXIT_FAILURE);
        }
    });
    ASSERT_FALSE(faulty.crashed) << faulty.errors;

    (this->*point.step)();
    const Save after = Preferences::All();
    ASSERT_TRUE(after != before);

    game.Reset(); // reads what the faulty run saved
    const Save saved = Preferences::All();
    EXPECT_TRUE(saved == after) << "until after:" << Differences(saved, after);
    game.Start();
}

INSTANTIATE_TEST_SUITE_P(Game, ThrowMidStepTest, testing::ValuesIn(ThrowPoints),
                         [](const auto& point) { return point.param.name; });

} // namespace
} // namespace tide
