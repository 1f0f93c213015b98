// A crash in the middle of a step that moves value, such as buying, opening or paying, leaves on disk the save as it
// stood before the step or after it, never between. A listener that throws while a chest is bought leaves it bought.
#include "cards/ManagerCardInfo.h"
#include "engine/services/Preferences.h"
#include "framework/bus/Send.h"
#include "screens/chests/ChestMgr.h"
#include "screens/chests/ChestWindow.h"
#include "screens/fly/OwedRewards.h"
#include "screens/fly/ShowFlyEffectMgr.h"
#include "screens/shop/ShopWindow.h"
#include "screens/sign_in/SignMgr.h"
#include "support/CrashAt.h"
#include "support/GameTest.h"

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

    void Buy() { game.Tap("epic/BG/btnBuy"); }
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
};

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

} // namespace
} // namespace tide
