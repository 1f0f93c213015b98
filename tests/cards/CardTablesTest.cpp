// The shipped cards: the rules that their tables must keep, and that each skill does what it promises.
#include "cards/ManagerCardMgr.h"
#include "cards/ManagerCardReader.h"
#include "engine/core/Random.h"
#include "screens/missions/MissionMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "support/RewardsTest.h"

namespace tide {
namespace {

using Department = ManagerCardType;

// Observe turns each skill into one number, which the first test reads without the card and again
// with it. Every measurement has to grow when the skill works, so costs go in with a minus sign.
class CardTables : public RewardsTest {
protected:
    // A cheaper upgrade gives a greater number: a cost that falls from 100 to 80 reads as -100 and
    // then -80.
    static double Saving(LVProfitType type) { return -Factory().Level(type).GetCost(); }

    /// Summed over the same many offers each time.
    template <class Measure>
    static double OverOrders(Measure measure)
    {
        // The sum before hiring and the sum after it start from the same random state. Without
        // this they would differ by chance, and the comparison would say little about the skill.
        Random::Seed(1);
        double sum = 0;
        for (int i = 0; i < 400; ++i) {
            Factory().orderInfo.RandomOrder();
            sum += std::invoke(measure, Factory().orderInfo);
        }
        return sum;
    }

    static double Haul()
    {
        SeaGarbageCollectInfo& collector = Factory().collectInfoCTR.CollectInfoDic.begin()->second;
        collector.store = 0;
        // Stops at the first load, or after 1000 frames of a quarter second. If nothing arrives
        // the result is 0 and the expectation fails, rather than the test hanging.
        for (int frame = 0; frame < 1000 && collector.store == 0; ++frame)
            Tick(0.25f, [&collector] { collector.Update(1); });
        return collector.store;
    }

    static double MissionPay()
    {
        MissionInfo& slot = *MissionMgr::Instance().GetMissionInfo(0);
        slot.SetRandomMission(MissionType::ClickAcc, 1, 3);
        slot.AddValue(1);
        // Must come just before completion, so that the balance read afterwards is the mission's
        // pay alone.
        SetDiamonds(0);
        slot.CompleteMission();
        return Diamonds();
    }

    static double TapBoost()
    {
        CarInfo& truck = Factory().carInfos.carInfos.front();
        truck.Boost(1);
        return truck.boostRate;
    }

    /// What the player would look at to see a skill work; more is better.
    static double Observe(Department department, ManagerCardSkill skill)
    {
        using enum ManagerCardSkill;
        FactoryInfo& factory = Factory();
        const bool port = department == Department::Port;
        switch (skill) {
        case Efficient:
            return Haul();
        case Capacity:
            return port ? factory.collectInfoCTR.MaxStore()
                        : factory.liftMachineInfoCTR.LiftMachineInfos.front().MaxStore();
        case SpeedCost:
            return Saving(port ? LVProfitType::GarbageCollectorSpeed : LVProfitType::LiftSpeed);
        case CapacityCost:
            return Saving(port ? LVProfitType::GarbageCollectorCap : LVProfitType::LiftCap);
        case MachineCapacity:
            return factory.floorDic.begin()->second.MaxStore();
        case MachineCapacityCost:
            return Saving(LVProfitType::FloorVolume);
        case ForkliftCapacityCost:
            return Saving(LVProfitType::PackCarCap);
        case BrickPrice:
            return factory.SinglePrice();
        case PriceCost:
            return Saving(LVProfitType::AddIncome);
        case TruckSpeed:
            return factory.carInfos.Speed();
        case ForkliftSpeed:
            return factory.productCarCTR.Speed();
        // The product puts both speeds into one number: a gain of 10% in each shows as 1.21 times
        // the value.
        case VehicleSpeed:
            return factory.carInfos.Speed() * factory.productCarCTR.Speed();
        case ClickEfficient:
            return TapBoost();
        case OrderReward:
            return OverOrders(&OrderInfo::TargetReward);
        case OrderExtension:
            return OverOrders(&OrderInfo::TargetTime);
        case EpicOrder:
            // The comparison adds 1 for an epic offer and 0 for another, so the sum is a count out
            // of 400.
            return OverOrders([](const OrderInfo& order) { return order.Rarity() == OrderRarity::Epic; });
        case MissionReward:
            return MissionPay();
        // A skill without a case reads 0 both times, and 0 is not greater than 0. A new skill in
        // the tables therefore fails the test until it is given a measurement here.
        default:
            return 0;
        }
    }
};

TEST_F(CardTables, EverySkillOfEveryCardActsFromItsFirstLevel)
{
    using enum LVProfitType;
    // Observe reads the first collector, lift, floor and truck without checking that there is one,
    // so the factory has to be built up before anything is measured.
    for (const auto type :
         {UnlockFloor, LiftUnlock, TranslatorNum, GarbageCollectorNum, GarbageCollectorSpeed, AddIncome})
        Factory().Level(type).Upgrade(true);

    for (const auto& [index, row] : RefManagerCard::Rows()) {
        EXPECT_FALSE(Card(index).skillList.empty()) << row.Name;
        for (const RefManagerCardSkill* skill : Card(index).skillList) {
            // The position is emptied before each baseline. A card still at work from the round
            // before would already count in `without` and hide the gain.
            ManagerCardMgr::Instance().GetWorldGroup(1)->GetPos(1).AssignMgr(ManagerPosInfo::NoCard);
            const double without = Observe(row.ManagerCardType, skill->Skill);
            Hire(index);
            EXPECT_GT(Observe(row.ManagerCardType, skill->Skill), without) << row.Name << ": " << skill->Desc;
        }
    }
}

TEST_F(CardTables, EveryCardReachesTheTopLevelAndNoDiscountPassesAHalf)
{
    SetDiamonds(1e6);
    int position = 0;
    for (const auto& [index, row] : RefManagerCard::Rows()) {
        Card(index).AddPiece(10'000);
        EXPECT_EQ(Card(index).Lv(), ManagerCardInfo::MaxLv) << row.Name;
        // One position is added for each card before it is hired, so `position`, which starts from
        // 1, does not run past the end of the row.
        ManagerCardMgr::Instance().GetWorldGroup(1)->AddPos();
        Hire(index, ++position);
    }
    // Checked only when all the cards work at once, since the effects of cards in one world add
    // up; half is the limit for the sum, not for a single card.
    for (const auto& [index, level] : RefLv::Rows())
        EXPECT_LE(ManagerCardReader::Instance().GetProfit(1, level.managerCardType, level.managerCardSkill_cost), 0.5f)
            << level.Desc;
}

} // namespace
} // namespace tide
