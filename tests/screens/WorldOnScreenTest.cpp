// Rewards reckoned from the world on screen, tried in the second world while the first has another income and no
// manager: each must pay the second world's purse at the second world's rates.
#include "cards/ManagerCardMgr.h"
#include "cards/ManagerCardReader.h"
#include "engine/core/Numbers.h"
#include "engine/core/WallClock.h"
#include "screens/missions/MissionMgr.h"
#include "screens/offline/OfflineMgr.h"
#include "screens/shop/ShopMgr.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "support/RewardsTest.h"

namespace tide {
namespace {

constexpr int First = 1, Second = 2;

class SecondWorld : public RewardsTest {
protected:
    // The order matters: the free upgrades are meant for the first world and are made before the
    // second comes on screen. They set the two incomes apart.
    SecondWorld()
    {
        for (const LVProfitType type : {LVProfitType::UnlockFloor, LVProfitType::PackCarNum})
            Factory().Level(type).Upgrade(/*isFree=*/true);
        FactoryMgr::Instance().SetCurFactoryID(Second);
    }

    static double Income(int world) { return FactoryMgr::Instance().GetPerSecondIncome(world); }
    static double Cash(int world) { return CurrencyMgr::Instance().GetCoin(world); }
};

TEST_F(SecondWorld, ATimeWarpPaysItsIncomeIntoItsPurse)
{
    // With equal incomes a payment at the first world's rate would pass unnoticed, so the test
    // stops here.
    ASSERT_NE(Income(First), Income(Second));
    const ShopItemInfo& warp = ShopMgr::Instance().GetTypeList(ItemType::TimeWarp).front();
    SetDiamonds(warp.refShop.Param);
    const double first = Cash(First), second = Cash(Second);

    warp.UnLock();
    EXPECT_EQ(Cash(First), first);
    // Value counts seconds of income. The purse holds whole coins, which is why half a coin of
    // difference is allowed.
    EXPECT_NEAR(Cash(Second) - second, Income(Second) * warp.refShop.Value, 0.5);
}

TEST_F(SecondWorld, AnAbsencePaysItsIncomeIntoItsPurseHoweverTheGameEnds)
{
    const auto offline = []() -> OfflineMgr& { return OfflineMgr::Instance(); }; // a restart makes it anew
    offline().OnPause(false);                                                    // the first start
    // Both rounds must end alike: the reward for the absence has to survive a restart whether or
    // not OnQuit ran before it.
    for (const bool quitsInOrder : {true, false}) {
        SCOPED_TRACE(quitsInOrder ? "quit" : "killed");
        // Read anew in each round, as the second starts from what the first has paid.
        const double first = Cash(First), second = Cash(Second);
        offline().OnPause(true);
        WallClock::Advance(Hour);
        offline().OnPause(false);
        EXPECT_DOUBLE_EQ(offline().Uncollected().cash, Income(Second) * Hour * OfflineMgr::RewardMul);
        if (quitsInOrder)
            offline().OnQuit();
        Restart();
        offline().OnPause(false);
        EXPECT_EQ(Cash(First), first);
        EXPECT_NEAR(Cash(Second) - second, Income(Second) * Hour * OfflineMgr::RewardMul, 0.5);
    }
}

TEST_F(SecondWorld, AMissionPaysTheBonusOfItsOwnManagers)
{
    // Finds a card by its skill, so that the test depends on no particular card number.
    const auto card = std::ranges::find_if(RefManagerCard::Rows(), [](const auto& row) {
        return std::ranges::any_of(Card(row.first).skillList, [](const RefManagerCardSkill* skill) {
            return skill->Skill == ManagerCardSkill::MissionReward;
        });
    });
    // The iterator is dereferenced below, which the end of the table does not allow.
    ASSERT_NE(card, RefManagerCard::Rows().end());
    Hire(card->first, 1, Second);
    const float bonus =
        ManagerCardReader::Instance().GetProfit(Second, ManagerCardType::Office, ManagerCardSkill::MissionReward);
    ASSERT_GT(bonus, 0);
    // The first world's bonus of 0 makes a mix-up visible: reckoned there, the mission would pay
    // the bare 10 diamonds.
    ASSERT_EQ(ManagerCardReader::Instance().GetProfit(First, ManagerCardType::Office, ManagerCardSkill::MissionReward),
              0);

    constexpr int Reward = 10; // diamonds
    MissionInfo& slot = *MissionMgr::Instance().GetMissionInfo(0);
    // The goal of 1 is met by the single AddValue(1) that follows.
    slot.SetRandomMission(MissionType::ClickAcc, 1, Reward);
    slot.AddValue(1);
    SetDiamonds(0);
    slot.CompleteMission();
    // A bonus of 0.5, for instance, would turn 10 diamonds into 15.
    EXPECT_EQ(Diamonds(), ToInt((1 + bonus) * Reward));
}

} // namespace
} // namespace tide
