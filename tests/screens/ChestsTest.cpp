/*
 * Tests how chests are rolled, bought, opened and paid out, and when the free ones come back. The
 * tests go through the ChestMgr singleton and move time either with WallClock::Advance, while the
 * game runs, or with the argument of Restart, while it is closed. What is expected after a Restart
 * therefore also shows what was saved.
 */
#include "cards/ManagerCardMgr.h"
#include "engine/core/WallClock.h"
#include "framework/bus/Send.h"
#include "screens/chests/ChestMgr.h"
#include "screens/chests/ChestRoll.h"
#include "support/RewardsTest.h"

#include <set>

namespace tide {
namespace {

class Chests : public RewardsTest {
protected:
    static ChestMgr& Mgr() { return ChestMgr::Instance(); }
    static ChestInfo& Chest(ChestRarity rarity) { return Mgr().Chests().at(rarity); }

    // The set drops repeated cards, so its size falls short of the expected count if a card comes
    // up twice. An ASSERT here leaves only this helper, which is why the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE.
    static void ExpectSoundRoll(const RefChest& row, std::size_t cardCount)
    {
        std::set<int> cards;
        int total = 0;
        for (const auto [card, pieces] : RollChestCards(row)) {
            ASSERT_GE(pieces, 1);
            cards.insert(card);
            total += pieces;
        }
        ASSERT_EQ(cards.size(), cardCount);
        ASSERT_EQ(total, row.CardCount);
    }

    static void ClaimAllFreeChests()
    {
        // The waiting time is dropped: the call is made so that the free count catches up with the
        // clock before anything is claimed.
        Mgr().GetRefreshTime();
        // Asks twice as often as there can be chests, so the tests also see that the surplus
        // requests give nothing.
        for (int i = 0; i < 2 * ChestMgr::MaxFreeCount; ++i)
            Mgr().GetFreeChest();
    }
};

TEST_F(Chests, ARollSharesAllPiecesAmongDifferentCardsWhateverTheTableSays)
{
    using enum ChestRarity;
    const std::pair<ChestRarity, int> kinds[] = {{Free, 2}, {Rare, 2}, {Epic, 3}, {Legendary, 7}, {FreeMgr, 1}};
    for (const auto& [rarity, cards] : kinds) {
        const RefChest& shipped = Chest(rarity).refChest;
        for (const int cardCount : {shipped.CardCount, 1, 8}) {
            for (const int mgrCount : {shipped.MgrCount, 0, 1, 50}) {
                SCOPED_TRACE(fmt::format("{} {}/{}", EnumName(rarity), cardCount, mgrCount));
                // A copy, so that the shipped table stays as it is for the other tests.
                RefChest row = shipped;
                row.CardCount = cardCount;
                row.MgrCount = mgrCount;
                // Every card needs at least one piece, so a Legendary roll of 1 piece holds one
                // card, while one of 8 pieces holds the full seven. The number of managers asked
                // for, even 0 or 50, must not change that.
                for (int i = 0; i < 40; ++i)
                    ASSERT_NO_FATAL_FAILURE(ExpectSoundRoll(row, static_cast<std::size_t>(std::min(cards, cardCount))));
            }
        }
    }
}

TEST_F(Chests, TheFreeManagerChestSeldomHoldsANewCardAndThenACommonOne)
{
    // One card is owned from here on, so a roll can turn up either a known card or a new one.
    Card(FirstManagerIndex).AddPiece(1);
    int newCards = 0;
    for (int i = 0; i < 2000; ++i) {
        const ManagerCardInfo& card = Card(RollChestCards(Chest(ChestRarity::FreeMgr).refChest).at(0).cardIndex);
        ASSERT_EQ(card.refCard.Rarity, ManagerCardRarity::Common);
        newCards += card.IsUnlock() ? 0 : 1;
    }
    // About one roll in ten is new. The standard deviation for 2000 rolls is about 13, so a margin
    // of 60 leaves little room for failure by chance.
    EXPECT_NEAR(newCards, 200, 60);
}

TEST_F(Chests, BuyingTakesDiamondsAndOpeningTakesStock)
{
    ChestInfo& chest = Chest(ChestRarity::Rare);
    // Nothing is in stock yet, so this must open nothing.
    chest.OpenChest(false);
    EXPECT_EQ(Mgr().LastOpened(), nullptr);

    // One diamond short of three chests: at a price of 100, 299 pays for two and leaves 99, and
    // the third purchase is refused.
    SetDiamonds(3 * chest.refChest.BaseCost - 1);
    for (int i = 0; i < 3; ++i)
        chest.BuyChest();
    EXPECT_EQ(Diamonds(), chest.refChest.BaseCost - 1);
    chest.OpenChest(false);
    Restart();
    EXPECT_EQ(Chest(ChestRarity::Rare).ChestCount(), 1);
}

TEST_F(Chests, SavingPaysWhatIsNotRevealedYetAndNothingIsPaidTwice)
{
    // No such chest has been bought, yet with true it opens all the same. Its four rewards are
    // three cards and the cash.
    Chest(ChestRarity::Epic).OpenChest(true);
    OpenedChest& opened = *Mgr().LastOpened();
    ASSERT_EQ(opened.rewardList.size(), 4u);
    opened.Apply(0);
    EXPECT_EQ(ManagerCardMgr::Instance().CurMgrCardCount(), 1);

    // The save pays the two cards and the cash that have not been revealed, so leaving the game
    // halfway loses nothing.
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(ManagerCardMgr::Instance().CurMgrCardCount(), 3);
    EXPECT_NEAR(Cash(), Income() * opened.refChest.CashRewardTime * Minute, 0.5);

    // Counting starts after the first save, so any message counted here would mean a second
    // payment.
    const int& payments = CountMessages(SendType::MissionValueAdd);
    opened.ApplyAll();
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(payments, 0);
    EXPECT_EQ(opened.rewardList[1].cardBefore.lv, 0); // the reveal can still show it as new
}

TEST_F(Chests, FiveFreeChestsComeBackAtMidnightUtc)
{
    ClaimAllFreeChests();
    EXPECT_EQ(Chest(ChestRarity::Free).ChestCount(), 5);

    const auto wait = static_cast<double>(Mgr().GetRefreshTime());
    EXPECT_EQ(WallClock::UtcNow().AddSeconds(wait), WallClock::UtcNow().Date().AddDays(1));
    // This stops one second before midnight, where the wait has to be 1 and nothing may be free
    // yet.
    Restart(wait - 1);
    EXPECT_EQ(Mgr().GetRefreshTime(), 1);
    EXPECT_EQ(Mgr().FreeCount(), 0);
    WallClock::Advance(1);
    ClaimAllFreeChests();
    EXPECT_EQ(Chest(ChestRarity::Free).ChestCount(), 10);

    // Three days bring five chests and not fifteen, as unclaimed days do not add up.
    Restart(3 * Day);
    EXPECT_EQ(Mgr().FreeCount(), 5);
}

TEST_F(Chests, TheFreeManagerChestWaitsForTheGuideAndThenFiveMinutesEachTime)
{
    EXPECT_FALSE(Mgr().CanGetFreeMgrChest());
    Mgr().SetOpenSystem(true);
    EXPECT_TRUE(Mgr().CanGetFreeMgrChest());
    Mgr().OpenFreeMgrChest();
    // 299 seconds closed and one more running make the five minutes, so time counts in both
    // states.
    Restart(299);
    EXPECT_FALSE(Mgr().CanGetFreeMgrChest());
    WallClock::Advance(1);
    EXPECT_TRUE(Mgr().CanGetFreeMgrChest());
}

TEST_F(Chests, AClockPutRightAfterRunningFarAheadHoldsBackTheFreeChestsButNotTheManagerChest)
{
    Mgr().SetOpenSystem(true);
    Restart(ThirtyYears);
    ClaimAllFreeChests();
    Mgr().OpenFreeMgrChest();
    // Taken while the clock is still ahead, because the free chests stay tied to that date after
    // the clock goes back.
    const DateTime dateAfterTheOneAhead = WallClock::UtcNow().Date().AddDays(1);

    Restart(-ThirtyYears);
    EXPECT_FALSE(Mgr().CanGetFreeMgrChest());
    const auto wait = static_cast<double>(Mgr().GetRefreshTime());
    EXPECT_EQ(WallClock::UtcNow().AddSeconds(wait), dateAfterTheOneAhead);
    // One day is enough for the manager chest, while the free chests still have nearly all of the
    // wait before them.
    WallClock::Advance(Day);
    EXPECT_TRUE(Mgr().CanGetFreeMgrChest());
    Mgr().GetRefreshTime();
    EXPECT_EQ(Mgr().FreeCount(), 0);
    // A day of the wait has already passed, so this lands exactly on the midnight that was
    // promised.
    Restart(wait - Day);
    EXPECT_EQ(Mgr().FreeCount(), 5);
}

} // namespace
} // namespace tide
