/*
 * Writes lists of owed rewards straight into the preferences, restarts the game and checks what
 * the start pays. The first test covers readable records and a second start; the other pairs one
 * damaged record with a good one in each round. The preferences outlast the restart, so the list
 * must be written before it, and once dealt with it has to read back as an empty array.
 */
#include "screens/fly/OwedRewards.h"
#include "cards/ManagerCardInfo.h"
#include "engine/services/Preferences.h"
#include "simulation/currency/CurrencyMgr.h"
#include "support/RewardsTest.h"

namespace tide {
namespace {

using testing::HasSubstr;

class OwedRewardsTest : public RewardsTest {};

TEST_F(OwedRewardsTest, WhatTheLastRunOwedIsPaidOnceToWhomItWasOwed)
{
    Card(3004).AddPiece(3); // of the same rarity
    Preferences::SetString(OwedRewards::SaveKey, R"([{"cash":500,"world":2},{"pieces":3,"card":3005},)"
                                                 R"({"diamonds":4},{"cash":20,"world":1},{"diamonds":6}])");
    Restart();
    EXPECT_EQ(CurrencyMgr::Instance().GetCoin(2), 500);
    EXPECT_EQ(Cash(), 20);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Card(3005).Lv(), Card(3004).Lv());
    EXPECT_EQ(Card(3005).Progress().piece, Card(3004).Progress().piece);

    // The purses still hold the first payment, so a record left in the list would show here as
    // 1000 coins or 20 diamonds.
    Restart();
    EXPECT_EQ(CurrencyMgr::Instance().GetCoin(2), 500);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Preferences::GetString(OwedRewards::SaveKey), "[]");
}

TEST_F(OwedRewardsTest, ARecordThatCannotBeReadIsReportedAndCostsOnlyItself)
{
    const char* damaged[] = {
        R"({"diamonds":-3})",
        R"({"diamonds":"5"})",

        R"({"cash":5})",
        R"({"cash":5,"world":1.5})",
        R"({"pieces":2,"card":9999999999})",
        R"({"diamonds":5,"card":1})",
        R"({"gold":5})",
        R"("diamonds")",
        R"([{"diamonds":5}])",
        R"({"pieces":2,"card":1})",
        R"({"cash":5,"world":99})",
        R"({"diamonds":1e300})", // beyond what a purse may hold
        R"({"cash":2e15,"world":1})",
        R"({"pieces":2e9,"card":3005})",
    };
    for (const char* record : damaged) {
        SCOPED_TRACE(record);
        // The rounds share one purse; without the reset the second would end at 4 diamonds.
        SetDiamonds(0);
        Preferences::SetString(OwedRewards::SaveKey, fmt::format(R"([{},{{"diamonds":2}}])", record));
        Restart();
        EXPECT_EQ(Diamonds(), 2);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(OwedRewards::SaveKey)));
        EXPECT_EQ(Preferences::GetString(OwedRewards::SaveKey), "[]");
    }
}

} // namespace
} // namespace tide
