/*
 * Makes one row per mission slot and fills them from MissionMgr before each opening and whenever a
 * mission is completed or replaced. Mere progress takes a lighter path that refreshes the rows
 * without assigning slots again. A row's button collects a met mission or leads to the goal of an
 * unmet one. Once the whole group is complete, the total's progress bar gives way to two buttons,
 * which pay the total reward once, or twice after an ad.
 */
#include "screens/missions/MissionWindow.h"

#include "engine/services/WholeStep.h"
#include "framework/tools/Util.h"
#include "monetisation/JqAdMgr.h"
#include "screens/fly/ShowFlyEffectMgr.h"
#include "screens/missions/MissionMgr.h"
#include "simulation/currency/CurrencyMgr.h"

namespace tide {
namespace {

constexpr Colour MetColour = Colour::Hex(0x00E5BE), GoColour = Colour::Hex(0x37BC00);

} // namespace

MissionView::MissionView(SceneObject& row)
    : MissionRow(row, {.desc = "top/Text",
                       .icon = "top/Icon_sign",
                       .reward = "Reward_bg/txtReward",
                       .fill = "Reward_bg/Slider/imgFill"}),
      txtFill(At<Label>("Reward_bg/Slider/Text")), btnComplete(At<Image>("Btn_collect")),
      txtBtnComplete(At<Label>("Btn_collect/Text")), imgBtnComplete(At("Btn_collect/Image")), imgMask(At("mask"))
{
    OnClick("Btn_collect", &MissionView::CollectOrGo);
}

void MissionView::SetData(MissionInfo* slot)
{
    MissionRow::SetData(slot);
    // An icon with "World" in its path is flipped by a negative x scale. The scale is set on every
    // call, back to 1 for others, because the row is reused for later missions.
    const bool mirrored = slot && slot->GetIconPath().find("World") != std::string::npos;
    imgIcon.Object().SetLocalScale({mirrored ? -1 : 1, 1, 1});
}

// Draws three states: an unmet mission shows GO in GoColour, a met one Collect in MetColour, and a
// collected one keeps MetColour but swaps the text for an image and shows the mask.
void MissionView::ShowState(const MissionInfo& slot)
{
    Util::SetText(&txtFill, "{0:0}/{1:0}", slot.CurValue(), slot.TargetValue());
    txtBtnComplete.SetText(slot.CanComplete() ? "Collect" : "GO");
    txtBtnComplete.Object().SetActive(!slot.IsComplete());
    imgBtnComplete.SetActive(slot.IsComplete());
    imgMask.SetActive(slot.IsComplete());
    btnComplete.colour = slot.CanComplete() || slot.IsComplete() ? MetColour : GoColour;
}

void MissionView::CollectOrGo()
{
    if (missionInfo->CanComplete()) {
        Collect(btnComplete.Object());
    } else if (!missionInfo->IsComplete()) {
        // The window closes first, as GotoTarget may open another window or move the camera to a
        // station.
        WindowMgr::CloseWindow<MissionWindow>();
        missionInfo->GotoTarget();
    }
}

void MissionWindow::InitCtrl()
{
    SceneObject& model = At("Root/bg/Content/1");
    // The model stays hidden and serves only for copying; the visible rows are its copies.
    model.SetActive(false);
    for (int index = 0; index < MissionGroup::SlotCount; ++index) {
        SceneObject& row = model.Copy(model.Parent());
        row.SetName(Format("Mission {0}", index));
        // A deque does not move its elements when it grows at the end, so click handlers bound to
        // a row stay valid.
        viewList.emplace_back(row);
    }

    Util::SetText(&At<Label>("Root/bg/Total/Reward_bg/txtReward"), "x{0}", MissionMgr::TotalReward);
    Bind(imgDiamond, "Root/bg/Total/Reward_bg/txtReward/Image");
    Bind(totalProgress, "Root/bg/Total/Slider");
    Bind(imgTotalFill, "Root/bg/Total/Slider/imgFill");
    Bind(txtTotalFill, "Root/bg/Total/Slider/Text");

    OnClick("Root/bg/Btn_closed", &MissionWindow::CloseWindow);
    btnCollect = &OnClick("Root/bg/Total/Btn_collect", [this] { CollectTotal(1); }).Object();
    const auto offer = [this] {
        JqAdMgr::Instance().ShowRewardAD(ADType::DoubleMissionDiamond, [this] { CollectTotal(2); });
    };
    btnAD = &OnClick("Root/bg/Total/Btn_ADS", offer).Object();
}

void MissionWindow::InitMsg()
{
    Listen(SendType::MissionValueChange, &MissionWindow::RefreshList);
    Listen(SendType::MissionComplete, &MissionWindow::Rebuild);
    Listen(SendType::MissionChange, &MissionWindow::Rebuild);
}

void MissionWindow::Rebuild()
{
    // Rows and slots are paired by position, and a slot without a mission hides its row.
    for (int index = 0; MissionView & view : viewList)
        view.SetData(MissionMgr::Instance().GetMissionInfo(index++));
    RefreshTotal();
}

void MissionWindow::RefreshList()
{
    for (MissionView& view : viewList)
        view.Refresh();
}

void MissionWindow::RefreshTotal()
{
    const bool allComplete = MissionMgr::Instance().IsCurMissionAllComplete();
    btnCollect->SetActive(allComplete);
    btnAD->SetActive(allComplete);
    totalProgress->SetActive(!allComplete);

    const int collected = MissionMgr::Instance().CollectedCount();
    // The cast prevents integer division: with 2 of 3 collected the fill is about 0.67, not 0.
    imgTotalFill->SetFill(static_cast<float>(collected) / MissionGroup::SlotCount);
    Util::SetText(txtTotalFill, "{0}/{1}", collected, MissionGroup::SlotCount);
}

// `times` is 1 for the plain button and 2 from the ad's callback. If CurMissionAllComplete returns
// false, nothing is paid or flown.
void MissionWindow::CollectTotal(int times)
{
    const WholeStep step;
    if (!MissionMgr::Instance().CurMissionAllComplete())
        return;
    const int reward = times * MissionMgr::TotalReward;
    CurrencyMgr::Instance().AddDiamond(reward);
    ShowFlyEffectMgr::Instance().FlyReward(CurrencyType::Diamond, imgDiamond->Position(), reward);
}

} // namespace tide
