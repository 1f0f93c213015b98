/*
 * Both plain buttons collect the reward once, and the ad button collects it doubled, from the
 * callback that it gives to ShowRewardAD.
 */
#include "screens/missions/FreeDiamondsWindow.h"

#include "engine/services/WholeStep.h"
#include "framework/tools/Util.h"
#include "monetisation/JqAdMgr.h"
#include "screens/fly/ShowFlyEffectMgr.h"
#include "screens/missions/MissionMgr.h"

namespace tide {

void FreeDiamondsWindow::InitCtrl()
{
    Util::SetText(&At<Label>("Root/bg/txtCount"), "{0}", MissionMgr::TotalReward);
    Bind(btnAD, "Root/bg/Btn_ADS");

    for (const std::string_view plain : {"Root/bg/Btn_closed", "Root/bg/Btn_txtNoThanks"})
        OnClick(plain, [this] { Collect(1); });
    OnClick("Root/bg/Btn_ADS",
            [this] { JqAdMgr::Instance().ShowRewardAD(ADType::DoubleMissionDiamond, [this] { Collect(2); }); });
}

void FreeDiamondsWindow::Collect(int times)
{
    constexpr int IconsPerReward = 5;
    const WholeStep step;
    // This call refills the group, so a second Collect for the same group gets false and pays
    // nothing, but still closes the window. With times = 2, FlyReward gets 2 * 5 = 10 icons and 2
    // * 10 = 20 diamonds.
    if (MissionMgr::Instance().CurMissionAllComplete()) {
        ShowFlyEffectMgr::Instance().FlyReward(CurrencyType::Diamond, btnAD->Position(), times * IconsPerReward,
                                               times * MissionMgr::TotalReward);
    }
    CloseWindow();
}

} // namespace tide
