// A game that is killed or crashes while a reward is on its way pays that reward at the next start, and only once.
#include "cards/ManagerCardMgr.h"
#include "engine/services/Preferences.h"
#include "framework/bus/Send.h"
#include "framework/windows/WindowMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/chests/ChestWindow.h"
#include "support/GameTest.h"

#include <map>
#include <sys/mman.h>

namespace tide {
namespace {

constexpr double Hour = 3600;
constexpr double InFlight = 0.2; // seconds: the icons have burst out and are still far from their counter

/// All that a reward can change.
struct Wealth {
    double cash = 0;
    double diamonds = 0;
    std::map<int, std::pair<int, int>> cards; ///< level and pieces, by the card's index

    bool operator==(const Wealth&) const = default;
};

void PrintTo(const Wealth& wealth, std::ostream* out)
{
    *out << fmt::format("{} cash, {} diamonds", wealth.cash, wealth.diamonds);
    for (const auto& [card, progress] : wealth.cards)
        if (progress != std::pair(0, 0))
            *out << fmt::format(", card {}: Lv {} and {} pieces", card, progress.first, progress.second);
}

class KilledMidRewardDeathTest : public GameTest {
protected:
    using Ending = void (KilledMidRewardDeathTest::*)();

    KilledMidRewardDeathTest() { StartPlaying(); }

    static Wealth Now()
    {
        Wealth wealth{Cash(), Diamonds(), {}};
        for (const bool owned : {true, false})
            for (const ManagerCardInfo* card : ManagerCardMgr::Instance().GetUnlockList(owned))
                wealth.cards[card->refCard.Index] = {card->Lv(), card->Progress().piece};
        return wealth;
    }

    /// The save is written between frames as always, and then the process is killed before anything else is.
    void KillAfterThePeriodicSave() { Preferences::FlushWhenDue(Preferences::FlushDelay); }

    /// Only the crash hook writes.
    void Crash()
    {
        EXPECT_DEATH(*static_cast<volatile char*>(mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) = 1,
                     "CarshCallBack");
    }

    /// Ends the game that way while the reward is under way, and starts it again on what it left on disk. What the
    /// player then has is what the finished animation would have given, and a further start adds nothing.
    void ExpectPaidOnceAfter(Ending end)
    {
        (this->*end)();
        Send::SendMsg(SendType::SaveGame); // this copy of the game lives on: it pays what it owes as a flush would
        const Wealth paid = Now();
        ASSERT_NE(paid, before);

        game.Reset();
        game.Start();
        EXPECT_EQ(Now(), paid);
        game.Restart();
        EXPECT_EQ(Now(), paid);
        CloseWindows();
    }

    void BuyAndOpenAnEpicChest()
    {
        const ChestInfo& epic = *ChestMgr::Instance().GetChestInfo(ChestRarity::Epic);
        CurrencyMgr::Instance().AddDiamond(epic.refChest.BaseCost - Diamonds());
        TapAndSettle("BtnShop/Shop");
        TapAndSettle("epic/BG/btnBuy");
        before = Now();
        TapAndSettle("epic/BG/btnOpen");
        ASSERT_TRUE(WindowMgr::IsOpen<ChestWindow>());
        game.Tap("Win_ChestWindow/btnClose"); // the first card comes out of the chest and is paid
        game.Run(ChestWindow::DealTime);
    }

    void CollectOfflineEarnings()
    {
        game.Away(2 * Hour);
        game.Run(0.5);
        before = Now();
        game.Tap("Win_OfflineWindow/Root/bg/bg01/Btn_OK");
        game.Run(InFlight);
    }

    void FlyDiamonds()
    {
        before = Now();
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, Vec3(0, -3, 0), 5, 7.0);
        game.Run(InFlight);
    }

    static constexpr std::pair<const char*, Ending> Endings[] = {
        {"killed after the periodic save", &KilledMidRewardDeathTest::KillAfterThePeriodicSave},
        {"crashed", &KilledMidRewardDeathTest::Crash},
    };

    Wealth before;
};

TEST_F(KilledMidRewardDeathTest, AChestBoughtAndOpenedIsPaidInFull)
{
    for (const auto& [name, end] : Endings) {
        SCOPED_TRACE(name);
        BuyAndOpenAnEpicChest();
        ExpectPaidOnceAfter(end);
        EXPECT_EQ(Diamonds(), 0);
        EXPECT_EQ(ChestMgr::Instance().GetChestInfo(ChestRarity::Epic)->ChestCount(), 0);
    }
}

TEST_F(KilledMidRewardDeathTest, CoinsInTheAirArePaid)
{
    for (const auto& [name, end] : Endings) {
        SCOPED_TRACE(name);
        CollectOfflineEarnings();
        ExpectPaidOnceAfter(end);
        EXPECT_GT(Cash(), before.cash + 1000);

        FlyDiamonds();
        ExpectPaidOnceAfter(end);
        EXPECT_EQ(Diamonds(), before.diamonds + 7);
    }
}

} // namespace
} // namespace tide
