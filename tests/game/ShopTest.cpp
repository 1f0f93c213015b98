/*
 * Buys and opens chests and time warps by taps and checks that what they hold is paid once and in
 * full, also when the player is hasty, leaves early or opens another chest. Rewards are rolled
 * when a chest opens, and each carries the card's progress from before, so a test can tell whether
 * it has been paid by comparing that with the card now. Taps then reveal the rewards one by one,
 * followed by a grid of all of them. Other tests cover free chests, their waiting times and the
 * scrolling of the shop's pages.
 */
#include "cards/ManagerCardMgr.h"
#include "cards/windows/ManagerShowWindow.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "screens/chests/ChestMgr.h"
#include "screens/chests/ChestWindow.h"
#include "screens/shop/ShopWindow.h"
#include "support/GameTest.h"

namespace tide {
namespace {

constexpr double Hour = 3600; // seconds

class Shop : public GameTest {
protected:
    Shop() { StartPlaying(); }

    // Sets the balance to exactly this amount by adding the difference, which may be negative.
    void OpenShop(double diamonds)
    {
        CurrencyMgr::Instance().AddDiamond(diamonds - Diamonds());
        TapAndSettle("BtnShop/Shop");
    }

    // Refers to the chest opened last. A test that opens another one or restarts must copy the
    // list first.
    static const std::vector<ChestRewardData>& Rewards() { return ChestMgr::Instance().LastOpened()->rewardList; }
    static const ManagerCardInfo& CardOf(const ChestRewardData& reward)
    {
        return *ManagerCardMgr::Instance().GetCardInfo(reward.rewardID);
    }
    // For card rewards only. Both numbers are compared because a level gained can bring the piece
    // count back to what it was.
    static bool WasPaid(const ChestRewardData& reward)
    {
        const CardProgress now = CardOf(reward).Progress();
        return now.lv != reward.cardBefore.lv || now.piece != reward.cardBefore.piece;
    }

    /// Taps the chest, waits for all that follows, and greets a new manager.
    void TapChest()
    {
        constexpr float LongFrame = 0.05f;
        game.Tap("Win_ChestWindow/btnClose");
        // Four seconds in steps of 0.05, so 80 frames for each tap.
        game.Run(4, LongFrame);
        if (WindowMgr::IsOpen<ManagerShowWindow>())
            TapAndSettle("Btn_great");
    }
    /// Returns how many taps it took.
    std::size_t EmptyChest()
    {
        std::size_t taps = 0;
        // The limit of 20 turns a chest that never closes into a failed count instead of an
        // endless loop.
        for (; WindowMgr::IsOpen<ChestWindow>() && taps < 20; ++taps)
            TapChest();
        return taps;
    }
};

TEST_F(Shop, EachKindOfChestIsBoughtOpenedAndPaidInFull)
{
    // The prices in the order of the loop, so that nothing is left after the third chest.
    OpenShop(400 + 120 + 40);
    for (const std::string kind : {"legendary", "epic", "rare"}) { // fewer and fewer cells in the grid
        SCOPED_TRACE(kind);
        TapAndSettle(kind + "/BG/btnBuy");
        EXPECT_EQ(CountShown(kind + "/BG/btnBuy"), 0);
        const double cash = Cash();
        TapAndSettle(kind + "/BG/btnOpen");

        for (const ChestRewardData& reward : Rewards()) {
            // Opening alone pays no card yet; it is paid when its own tap reveals it. IsCard comes
            // first, as WasPaid looks up a card by the reward's id.
            EXPECT_FALSE(reward.IsCard() && WasPaid(reward));
            TapChest();
            if (!reward.IsCard())
                continue;
            EXPECT_TRUE(WasPaid(reward));
            EXPECT_EQ(TextAt("Info/item/txtName"), CardOf(reward).refCard.Name);
            EXPECT_EQ(TextAt("Info/item/Lv/txtLv"), "Lv " + std::to_string(CardOf(reward).Lv()));
            EXPECT_EQ(TextAt("Info/item/Slider/txtExp"), CardOf(reward).Progress().PieceText());
        }
        // The cash comes last, so its label is still on show when the loop ends.
        EXPECT_EQ(TextAt("Info/item/txtName"), "Cash");
        // At least the reward, since sales may add to it in the meantime.
        EXPECT_GE(Cash(), cash + std::floor(Rewards().back().rewardCount));

        // With every reward revealed, one tap brings the grid and one more closes the window.
        TapChest();
        EXPECT_EQ(CountShown("panel/item"), std::ssize(Rewards()));
        EXPECT_EQ(EmptyChest(), 1u);
    }
    EXPECT_EQ(TextAt("Win_ShopWindow/Root/Top/TopPanel/Diamond/Text"), "0");
    TapAndSettle("rare/BG/btnBuy");
    EXPECT_EQ(TextAt("Win_MsgTipWindow/imgBG/txtTitle"), "Not much diamonds");
    EXPECT_EQ(CountShown("rare/BG/btnOpen"), 0);
}

TEST_F(Shop, HastyTapsSkipNothingAndLeavingEarlyLosesNothing)
{
    OpenShop(120);
    TapAndSettle("epic/BG/btnBuy");
    TapAndSettle("epic/BG/btnOpen");
    const std::vector<ChestRewardData> rewards = Rewards();
    // Five taps without any wait between them start just one reveal, so three rewards are still
    // waiting and even the first is not paid yet.
    for (int tap = 0; tap < 5; ++tap)
        game.Tap("Win_ChestWindow/btnClose");
    EXPECT_EQ(TextAt("imgIcon/tip/Text"), "3");
    EXPECT_FALSE(WasPaid(rewards[0]));

    // The restart comes in the middle of the first reveal; all three cards must be paid all the
    // same.
    game.Restart();
    EXPECT_TRUE(WasPaid(rewards[0]) && WasPaid(rewards[1]) && WasPaid(rewards[2]));
}

TEST_F(Shop, RewardsPaidByASaveAreStillRevealedAsNew)
{
    OpenShop(40);
    TapAndSettle("rare/BG/btnBuy");
    TapAndSettle("rare/BG/btnOpen");
    // Going away saves the game, and that pays the rewards before any of them has been revealed.
    game.Away(1);
    const CardProgress paid = CardOf(Rewards()[0]).Progress();
    ASSERT_GT(paid.lv, 0);

    game.Tap("Win_ChestWindow/btnClose");
    // The reveal starts from the progress stored with the reward, not from the card, which already
    // has its new level.
    EXPECT_EQ(TextAt("Info/item/Lv/txtLv"), "Lv 0");
    game.Run(3);
    EXPECT_TRUE(WindowMgr::IsOpen<ManagerShowWindow>());
    EXPECT_EQ(TextAt("Info/item/Slider/txtExp"), paid.PieceText());
}

TEST_F(Shop, ANewManagerIsCountedInFullViewUpToWhereTheChestLeavesIt)
{
    OpenShop(40);
    TapAndSettle("rare/BG/btnBuy");
    TapAndSettle("rare/BG/btnOpen");
    game.Tap("Win_ChestWindow/btnClose");
    ASSERT_TRUE(game.RunUntil([] { return WindowMgr::IsOpen<ManagerShowWindow>(); }, 1));
    const CardProgress card = CardOf(Rewards()[0]).Progress();
    // The counting can be seen only if the card gains more than one level.
    ASSERT_GT(card.lv, 1);
    const Image& fill = playtest::Require("Level/slider").Require<Image>();

    // Runs just through the window's opening: the count must not have begun before the window is
    // in full view.
    game.Run(ManagerShowWindow::Instance().Info().animTime);
    EXPECT_EQ(TextAt("levelbg/txtLevel"), "Lv0");
    EXPECT_LT(fill.Fill(), 0.1f);
    EXPECT_EQ(CountShown("Level/txtCount"), 0);

    game.Run(3);
    // The chest's own card and the window over it must end at the same level and pieces.
    EXPECT_EQ(TextAt("levelbg/txtLevel"), TextAt("Info/item/Lv/txtLv"));
    EXPECT_EQ(TextAt("Level/txtCount"), TextAt("Info/item/Slider/txtExp"));
    EXPECT_EQ(TextAt("Level/txtCount"), card.PieceText());
    EXPECT_FLOAT_EQ(fill.Fill(), card.Fill());
}

TEST_F(Shop, AChestThatGivesWayToAnotherPaysWhatItHolds)
{
    ChestMgr::Instance().GetChestInfo(ChestRarity::Epic)->OpenChest(true);
    // A copy, because the next chest replaces the list that Rewards returns.
    const std::vector<ChestRewardData> first = Rewards();
    game.Run(0.5);
    game.Tap("Win_ChestWindow/btnClose");
    ChestMgr::Instance().GetChestInfo(ChestRarity::Free)->OpenChest(true);
    game.Run(1);

    // The first card was being revealed and the third had not been reached; both are paid when the
    // other chest takes over.
    EXPECT_TRUE(WasPaid(first[0]) && WasPaid(first[2]));
    EXPECT_EQ(WindowMgr::OpenList().back(), "ChestWindow");
    // One tap for each reward, one for the grid and one to close.
    EXPECT_EQ(EmptyChest(), Rewards().size() + 2);
}

TEST_F(Shop, FreeChestsRunOutAndComeBackWhileThePlayerWatches)
{
    OpenShop(0);
    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(TextAt("free/BG/btnBuy/layout/Text"), "Free[" + std::to_string(left) + "/5]");
        EXPECT_EQ(CountShown("TimeLock"), 0);
        TapAndSettle("free/BG/btnBuy");
        TapAndSettle("free/BG/btnOpen");
        // Closes the chest without tapping through its rewards, as only the number of free chests
        // matters here.
        WindowMgr::CloseWindow<ChestWindow>();
        game.Run(0.5);
    }
    // A sixth tap finds none left, so the count stays at 0 and no chest can be opened.
    TapAndSettle("free/BG/btnBuy");
    EXPECT_EQ(TextAt("free/BG/btnBuy/layout/Text"), "Free[0/5]");
    EXPECT_EQ(CountShown("free/BG/btnOpen"), 0);
    const std::string wait = TextAt("TimeLock/txtTime");
    EXPECT_THAT(wait, testing::MatchesRegex("11:59:[0-5][0-9]"));
    game.Run(2);
    // The text has a fixed width with leading zeros, so comparing it as a string compares the
    // times.
    EXPECT_LT(TextAt("TimeLock/txtTime"), wait);

    // The shop stays open meanwhile and has to refill its offer by itself.
    game.Away(12 * Hour);
    game.Run(1.1);
    EXPECT_EQ(CountShown("TimeLock"), 0);
    EXPECT_EQ(TextAt("free/BG/btnBuy/layout/Text"), "Free[5/5]");
}

TEST_F(Shop, TheMainScreensChestGivesTheFirstManagerAndComesBack)
{
    ChestMgr::Instance().SetOpenSystem(true);
    game.Run(1.1);
    // The managers' button stays hidden until there is a first manager, who comes out of this
    // chest.
    EXPECT_EQ(CountShown("BtnManagers/bg"), 0);
    TapAndSettle("BtnChest/bg");
    EmptyChest();
    EXPECT_EQ(CountShown("BtnManagers/bg"), 1);
    EXPECT_EQ(CountShown("BtnChest/bg"), 0);

    // Exactly the waiting time is enough to bring the chest back.
    game.Away(ChestMgr::FreeMgrChestTime);
    game.Run(1.1);
    EXPECT_EQ(CountShown("BtnChest/bg"), 1);
}

TEST_F(Shop, ALoneRewardNeedsNoGrid)
{
    const ChestInfo& chest = *ChestMgr::Instance().GetChestInfo(ChestRarity::FreeMgr);
    ChestWindow::OpenWindow(std::make_shared<OpenedChest>(chest.refChest, std::vector{chest.GetRewardList().front()}));
    // One tap reveals the reward and the next closes the window; a grid would have taken a third.
    EXPECT_EQ(EmptyChest(), 2u);
}

TEST_F(Shop, ATimeWarpPaysOnceAndItsPageIsRemembered)
{
    // Opens the shop at the time warps and closes it, so that the plain shop button used next has
    // a page to remember.
    ShopWindow::OpenWindow(ShopPageType::TimeWarp);
    game.Run(0.5);
    TapAndSettle("Win_ShopWindow/Root/Top/Btn_closed");
    OpenShop(6);

    // Worked out before the purchase: 600 seconds of the current income, rounded to whole cash.
    const double expected = Cash() + std::round(FactoryMgr::Instance().CurPerSecondIncome() * 600);
    TapAndSettle("TimeWarp/plane/item/BG/btnBuy"); // off the screen unless the shop has scrolled
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_THAT(TextAt("Win_MsgTipWindow/imgBG/txtTitle"), testing::StartsWith("Get "));
    game.Run(3);
    EXPECT_EQ(Cash(), expected);

    // The 6 diamonds are spent, so a second warp is refused and the cash stays as it is.
    TapAndSettle("TimeWarp/plane/item/BG/btnBuy");
    EXPECT_EQ(TextAt("Win_MsgTipWindow/imgBG/txtTitle"), "Not much diamonds");
    EXPECT_EQ(Cash(), expected);
}

TEST_F(Shop, APageScrolledToStartsWithItsTitleClearOfTheAwning)
{
    // How far the page's title stands below the awning's lower edge, in canvas units.
    const auto clearance = [](std::string_view page) {
        const SceneObject& window = ShopWindow::Instance().Object();
        const SceneObject& awning = window.At("Root/Top/Awning");
        const SceneObject& title = window.At(fmt::format("Root/Scroll/groups/{}/title", page));
        // The title scrolls with its page and the awning does not, so the title's middle is taken
        // through screen space into the awning's own.
        const float middle = Ui::ScreenToLocal(awning, Ui::ScreenPoint(title).value()).value().y;
        // With y pointing up, the awning's lower edge is min.y and the title's top is its middle
        // plus half its height. An edge at -60 and a title 40 high around -100 give -60 - (-80) =
        // 20 of clear space; a negative result means overlap.
        return awning.Require<UiRect>().LocalBox().min.y - (middle + title.Require<UiRect>().Size().y / 2);
    };
    using enum ShopPageType;
    // A wide tablet shape and a narrow phone shape, as the layout may differ between them.
    for (const glm::ivec2& screen : {glm::ivec2(1536, 2048), glm::ivec2(750, 1334)}) {
        Screen::Resize(screen.x, screen.y);
        for (const auto& [page, name] : {std::pair(Chest, "Chest"), std::pair(TimeWarp, "TimeWarp")}) {
            ShopWindow::OpenWindow(page);
            game.Run(0.5);
            EXPECT_GT(clearance(name), 0) << name << " at " << screen.x << "x" << screen.y;
            // Closes the shop so that the next page is scrolled to from a new opening.
            TapAndSettle("Win_ShopWindow/Root/Top/Btn_closed");
        }
    }
}

} // namespace
} // namespace tide
