/*
 * Lets an automatic player work through the campaign and checks when it reached named steps. One
 * run takes offers and plays everything up to the second factory; the other plays with default
 * options and is held to a timetable. Both read the player's records only after play has stopped.
 */
#include "autoplay/CampaignPlayer.h"
#include "screens/missions/MissionMgr.h"
#include "support/GameTest.h"

namespace tide {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::Optional;

constexpr double Minute = 60;

using Campaign = GameTest;

TEST_F(Campaign, TapsAloneLeadThroughEverythingToTheSecondFactory)
{
    playtest::CampaignPlayer player(game, {.takesOffers = true, .playsEverything = true, .frameTime = 0.1f});
    player.PlayTo(2);

    EXPECT_TRUE(player.TimeOf("1 floor 5") && player.TimeOf("1 lift 2"));
    EXPECT_GE(player.errands.orders["Normal met"], 1);
    EXPECT_EQ(player.errands.orders["Normal missed"], 0);
    EXPECT_GE(player.errands.missionGroupsDone, 5);
    EXPECT_GE(player.errands.managersHired, 4);

    const MissionInfo& forklifts = *MissionMgr::Instance().GetMissionInfo(1);
    ASSERT_EQ(forklifts.Type(), MissionType::ForkliftCount);
    EXPECT_EQ(forklifts.CurValue(), Factory().Lv(LVProfitType::PackCarNum)) << "the first forklift counts too";
}

TEST_F(Campaign, TheFirstHalfHourKeepsItsPaceWithoutOffers)
{
    playtest::CampaignPlayer player(game, {});
    player.PlayUntil("1 lift 1");

    // A step never reached has no time, and Optional then fails just as it does for one out of
    // bounds. The bounds are in seconds.
    EXPECT_THAT(player.TimeOf("1 first sale"), Optional(Le(150)));
    EXPECT_THAT(player.TimeOf("1 floor 2"), Optional(AllOf(Ge(4 * Minute), Le(8 * Minute))));
    EXPECT_THAT(player.TimeOf("1 two mission groups"), Optional(Le(10 * Minute)));
    EXPECT_THAT(player.TimeOf("1 lift 1"), Optional(AllOf(Ge(20 * Minute), Le(40 * Minute))));
    EXPECT_LE(player.longestSpellWithNothingToBuy, 45);
}

} // namespace
} // namespace tide
