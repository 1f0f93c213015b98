// Whatever one saved value of the long game is replaced by, every feature still works.
#include "cards/ManagerCardMgr.h"
#include "framework/bus/ReportMission.h"
#include "framework/save/LocalSave.h"
#include "monetisation/JqAdMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/missions/MissionMgr.h"
#include "screens/offline/OfflineMgr.h"
#include "screens/sign_in/SignMgr.h"
#include "support/RewardsTest.h"

namespace tide {
namespace {

// The parameter is the key of the saved value to damage, so each key is a test of its own.
class DamagedRewards : public RewardsTest, public testing::WithParamInterface<const char*> {
protected:
    // Takes one turn through offline earnings, advertisements, sign-in, chests, managers and
    // missions. It checks bounds rather than exact results, since what remains of the save depends
    // on which value was damaged.
    static void UseEveryFeature()
    {
        OfflineMgr::Instance().OnPause(false);
        // Ten hours at half the income is the most an absence can pay, whatever date was read.
        EXPECT_LE(OfflineMgr::Instance().TakeReward(), Income() * 5 * Hour);
        JqAdMgr::Instance().ShowRewardAD(ADType::DoubleIncome, {});
        if (SignMgr& sign = SignMgr::Instance(); sign.HasCanSign())
            sign.TrySign(sign.SignDay() + 1, true);

        ChestMgr& chests = ChestMgr::Instance();
        // Even a damaged date may not put the free chests off by more than a day.
        EXPECT_LE(chests.GetRefreshTime(), Day);
        // The answer depends on the damaged value, so the call only has to come back.
        chests.CanGetFreeMgrChest();
        chests.GetFreeChest();
        EXPECT_GE(chests.Chests().at(ChestRarity::Free).ChestCount(), 0);

        // The pieces come before the hiring because the damage may have cost the player the card.
        Card(3005).AddPiece(2);
        ManagerCardWorldGroup& world = *ManagerCardMgr::Instance().GetWorldGroup(1);
        // Position 0 means that the card is not assigned. Otherwise it is taken off its post
        // first, so that the hiring below starts from the same state either way.
        if (const int position = Card(3005).GetAssignID())
            world.GetPos(position).AssignMgr(ManagerPosInfo::NoCard);
        Hire(3005);

        for (MissionInfo& slot : MissionMgr::Instance().GetInfoList()) {
            EXPECT_NE(slot.GetText(), "");
            // Reporting the whole target at once finishes the mission, whatever progress was read.
            ReportMission(slot.Type(), slot.TargetValue());
            slot.CompleteMission();
        }
        EXPECT_TRUE(MissionMgr::Instance().CurMissionAllComplete());
        EXPECT_GE(Diamonds(), 0);
        EXPECT_GE(Cash(), 0);
    }
};

TEST_P(DamagedRewards, StillPlay)
{
    const char* key = GetParam();
    // Both ends of the int range, text that is no number, and numbers that need 64 bits, which
    // overflow where an int is read.
    const std::function<void()> damages[] = {
        [key] { LocalSave::SetInt(key, INT_MAX); }, [key] { LocalSave::SetInt(key, INT_MIN); },
        [key] { LocalSave::SetString(key, "rubbish"); }, [key] { LocalSave::SetString(key, "-9223372036854775807"); },
        [key] { LocalSave::SetString(key, "9223372036854775807"); }};
    for (const auto& damage : damages) {
        // The order matters. The wipe and the first restart remove the previous damage, hiring
        // gives the save a manager at work, and only then is the value replaced. The second
        // restart makes the game read it.
        LocalSave::DeleteAll();
        Restart();
        Hire(3005);
        damage();
        Restart();
        UseEveryFeature();
        // Errors may be reported, but each has to name the damaged key, so that one bad value does
        // not upset others unnoticed.
        for (const std::string& error : TakeErrors())
            EXPECT_THAT(error, testing::HasSubstr(key));
    }
}

// The key also becomes the name of its test, so keys have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, DamagedRewards,
                         testing::Values("Reward_Plus_DoubleIncome", "3005_MgrCardLv", "3005_MgrCardCurPiece",
                                         "1_3005_AssignPosID", "1_All_MgrCardPosCount", "1_All_1_AssignMgrCardID",
                                         "DoubleLastDate", "FreeChestCount", "FreeMgrChestLastDate", "1_ChestCount",
                                         "CompleteMissionGroupCount_1", "MissionState_1004", "1_MissionDataID_0",
                                         "1_MissionDataID_2", "1_CurMissiongState_0", "1_MissionTarget_2",
                                         "1_MissionReward_2", "1_MissionCur_2", "TruckCount_1", "SignInDay",
                                         "LastSignedTime", "SignedDates", "OfflineDate", "OfflineLatestDate",
                                         "OfflineEraDate", "OfflineUncollected", "OwedRewards",
                                         "BoostTotalTime_Boost_x2", "FreeChestLatestDay"),
                         [](const auto& key) { return std::string(key.param); });

} // namespace
} // namespace tide
