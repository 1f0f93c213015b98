/*
 * Tests the three missions on offer: how they progress, pay out, give way to the next three and
 * survive a restart. Progress comes in either through ReportMission or through a change in the
 * game itself, such as an upgrade or a new card. A reached goal pays only when CompleteMission is
 * called on its slot, and once all three are collected CurMissionAllComplete reports the group as
 * finished. Most tests use the shipped mission table, and one writes its own.
 */
#include "cards/ManagerCardInfo.h"
#include "framework/bus/ReportMission.h"
#include "framework/save/LocalSave.h"
#include "screens/missions/MissionMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "support/RewardsTest.h"

#include <map>
#include <set>

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Missions : public RewardsTest {
protected:
    static MissionMgr& Mgr() { return MissionMgr::Instance(); }
    // The index has to be that of an existing slot, as the pointer is followed unchecked.
    static MissionInfo& Slot(int index) { return *Mgr().GetMissionInfo(index); }

    static std::vector<int> DataIDs() { return {Slot(0).DataID(), Slot(1).DataID(), Slot(2).DataID()}; }

    static void CollectAll()
    {
        for (MissionInfo& slot : Mgr().GetInfoList()) {
            // One report of the full target is enough, however much progress there was before.
            ReportMission(slot.Type(), slot.TargetValue());
            slot.CompleteMission();
        }
    }

    static void FinishGroup()
    {
        CollectAll();
        // True once for each group: asked again straight away it is false, because the next three
        // missions are then on offer. A failure here ends only this helper, so callers that must
        // stop wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Mgr().CurMissionAllComplete());
    }

    /// Replaces the shipped table and starts on an empty save.
    void UseTable(const std::string& rows)
    {
        // The rows follow the two lines written here and have to be separated by tabs in this
        // order. They may leave out columns at the end.
        WriteAsset("refdata/mission.txt", "-\nMissionId\tMissionType\tMissionMethod\tFactorId\tCondition\tRewardValue\t"
                                          "Desc\tIconStr\tRewardType\n" +
                                              rows);
        // The save is emptied before the restart, so the new table does not meet progress made
        // with the shipped one.
        LocalSave::DeleteAll();
        Restart();
    }
};

TEST_F(Missions, AGlobalMissionFollowsTheLevelAndASingleOneAddsUp)
{
    ASSERT_THAT(DataIDs(), ElementsAre(1001, 1002, 1003));
    EXPECT_EQ(Slot(0).GetText(), "Own 2 Trucks");
    const int& tips = CountMessages(SendType::MissionTip);

    // One upgrade does not reach the goal of two trucks, so trying to collect pays nothing.
    Factory().Level(LVProfitType::TranslatorNum).Upgrade(true);
    Slot(0).CompleteMission();
    EXPECT_EQ(Diamonds(), 0);
    Factory().Level(LVProfitType::TranslatorNum).Upgrade(true);
    ReportMission(MissionType::ClickAcc, 4);
    ReportMission(MissionType::ClickAcc, 3);
    ReportMission(MissionType::ClickAcc, 50, 2); // in another world
    // Only the trucks have reached their goal by now. The clicks stand at 4 + 3 = 7, without the
    // 50 of the other world.
    EXPECT_EQ(tips, 1);

    // A goal that was reached but not collected has to outlast the restart, just as the clicks do.
    Restart();
    EXPECT_EQ(Mgr().CompleteCount(), 1);
    EXPECT_EQ(Slot(2).CurValue(), 7);
    Slot(0).CompleteMission();
    // The second call must not pay again.
    Slot(0).CompleteMission();
    EXPECT_EQ(Diamonds(), Slot(0).Reward());
    Restart();
    EXPECT_TRUE(Slot(0).IsComplete());
}

TEST_F(Missions, AFinishedGroupIsRewardedOnceAndTheSecondEndsTheGuide)
{
    EXPECT_FALSE(Mgr().CurMissionAllComplete());
    ReportMission(MissionType::MachineCapacity, 5); // before its mission is offered
    FinishGroup();
    EXPECT_FALSE(Mgr().CurMissionAllComplete());
    EXPECT_THAT(DataIDs(), ElementsAre(1004, 1005, 1006));
    // The capacity reported before the group was on offer already counts, so one of its missions
    // starts out complete.
    EXPECT_EQ(Mgr().CompleteCount(), 1);
    EXPECT_TRUE(Mgr().MissionGuide());

    // Counted from after the first group, so the one message has to come from finishing the
    // second.
    const int& hidden = CountMessages(SendType::HideMissionGuide);
    FinishGroup();
    EXPECT_EQ(hidden, 1);
    Restart();
    EXPECT_FALSE(Mgr().MissionGuide());
    EXPECT_EQ(Mgr().GetGroup(1)->CompleteGroupCount(), 2);
}

TEST_F(Missions, EveryWorldOffersItsRowsInOrderAndThenRandomMissions)
{
    for (const auto& [worldID, world] : RefWorld::Rows()) {
        FactoryMgr::Instance().SetCurFactoryID(worldID);
        std::vector<int> expected, offered;
        for (const auto& [missionID, row] : RefMission::Rows())
            if (row.FactorId == worldID)
                expected.push_back(missionID);
        ASSERT_GE(expected.size(), 30u);
        // Sixty missions make twenty groups. Random missions have a DataID of 0, so a world with
        // 30 rows is expected to offer those in ten groups and then thirty zeros.
        expected.resize(60, 0);

        while (offered.size() < expected.size()) {
            std::set<MissionType> types;
            for (const MissionInfo& slot : Mgr().GetInfoList()) {
                offered.push_back(slot.DataID());
                // The insertion fails if two missions in a group share a type.
                EXPECT_TRUE(types.insert(slot.Type()).second);
                EXPECT_THAT(slot.GetText(), testing::ContainsRegex("[0-9]"));
                // A brace left in the text would be a placeholder that was not filled in.
                EXPECT_THAT(slot.GetText(), Not(HasSubstr("{")));
                EXPECT_NE(slot.GetIconPath(), "");
                EXPECT_THAT(slot.Reward(), testing::AnyOf(3, 4, 5));
            }
            ASSERT_NO_FATAL_FAILURE(FinishGroup());
        }
        EXPECT_EQ(offered, expected);
    }
}

TEST_F(Missions, EveryShippedGoalCanBeReached)
{
    using enum MissionType;
    // These are the mission types that follow a level of the factory, each with the level it
    // follows.
    const std::map<MissionType, LVProfitType> levels = {
        {ForkliftCapacity, LVProfitType::PackCarCap},        {ForkliftCount, LVProfitType::PackCarNum},
        {ForkliftSpeed, LVProfitType::PackCarSpeed},         {ExcavatorCapacity, LVProfitType::GarbageCollectorCap},
        {ExcavatorCount, LVProfitType::GarbageCollectorNum}, {ExcavatorSpeed, LVProfitType::GarbageCollectorSpeed},
        {TruckCount, LVProfitType::TranslatorNum},           {TruckSpeed, LVProfitType::TranslatorSpeed},
        {MachineCapacity, LVProfitType::FloorVolume},        {ProductPrice, LVProfitType::AddIncome}};
    for (const auto& [missionID, row] : RefMission::Rows()) {
        SCOPED_TRACE(missionID);
        const auto level = levels.find(row.MissionType);
        // Missions that follow a level, and those for new managers, have to be Global. All others
        // have to add up their reports.
        EXPECT_EQ(row.MissionMethod == MissionMethod::Global, level != levels.end() || row.MissionType == NewManager);
        if (level != levels.end()) {
            // The limits are those of the row's own world, since the same level can have other
            // bounds elsewhere.
            const RefLv& rule = FactoryMgr::Instance().factoryDic.at(row.FactorId).Level(level->second).refLv;
            EXPECT_GT(row.Condition, rule.InitLV); // a level is reported only when it rises
            EXPECT_LE(row.Condition, rule.Max);
        }
    }
}

TEST_F(Missions, WorldsWithoutRowsBorrowThoseOfTheFirst)
{
    UseTable("1005\tNewManager\tGlobal\t1\t1\t3\n"
             "1006\tNewManager\tGlobal\t1\t2\t3\n");
    EXPECT_THAT(DataIDs(), ElementsAre(1005, 0, 0)); // the second waits while its type is on show

    Card(3005).AddPiece(1);
    // This world has no rows in the table, so it offers those of world 1.
    FactoryMgr::Instance().SetCurFactoryID(4);
    EXPECT_EQ(Mgr().CompleteCount(), 1); // cards count in every world
    Slot(0).CompleteMission();
    // The borrowed mission is saved under a number of its own, 30005, so collecting it here leaves
    // 1005 in the first world still to be done.
    EXPECT_EQ(LocalSave::GetEnum("MissionState_30005", MissionState::Idle), MissionState::Complete);
    EXPECT_EQ(LocalSave::GetEnum("MissionState_1005", MissionState::Idle), MissionState::Doing);
}

} // namespace
} // namespace tide
