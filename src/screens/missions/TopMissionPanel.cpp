/*
 * Shows the missions as rows on the main screen while the guide lasts and the first factory is
 * current. Rebuild decides on visibility and fills the rows; OnProgress and OnMissionComplete then
 * keep them up to date. RefreshList, CheckAllComplete and ShowGuideFinger take bgTr's active flag
 * as the sign that the panel is shown, so Rebuild must set it first. The finger is absent, at a GO
 * or at a reward, and PointAt alone changes that state.
 */
#include "screens/missions/TopMissionPanel.h"

#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"
#include "screens/missions/FreeDiamondsWindow.h"
#include "screens/missions/MissionMgr.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

constexpr int GuidedFactory = 1;
constexpr float FingerDrop = 60; // canvas units below its row

// A missing group counts as not the first, so the finger stays away.
bool IsFirstGroup()
{
    const MissionGroup* group = MissionMgr::Instance().GetGroup(RefWorld::GetWorldIDByFactoryID(GuidedFactory));
    return group && group->CompleteGroupCount() == 0;
}

} // namespace

TopMissionView::TopMissionView(TopMissionPanel& panel, SceneObject& row)
    : MissionRow(row, {.desc = "tittle/Text", .icon = "tittle/Icon", .reward = "slider/Text", .fill = "slider/slider"}),
      sliderTr(At("slider")), btnCollect(At("btn")), txtBtnReward(At<Label>("btn/Text (1)")), btnGo(At("btnGo")),
      txtFinish(At("Finished"))
{
    OnClick("btn", [this] { Collect(Root()); });
    OnClick("btnGo", [this, &panel] {
        panel.DismissGoTip();
        missionInfo->GotoTarget();
    });
}

void TopMissionView::SetData(MissionInfo* slot)
{
    MissionRow::SetData(slot);
    // Copies the text that the base call has just written, so that call must come first.
    txtBtnReward.SetText(txtReward.Text());
}

void TopMissionView::ShowState(const MissionInfo& slot)
{
    btnCollect.SetActive(slot.CanComplete()); // it lies over the GO button
    txtFinish.SetActive(slot.IsComplete());
    sliderTr.SetActive(!slot.IsComplete());
    btnGo.SetActive(!slot.IsComplete());
}

TopMissionPanel::TopMissionPanel(SceneObject& root)
    : Panel(root), bgTr(At("bg")), txtTotalFill(At<Label>("bg/total/bg/txtFill")),
      imgTotalFill(At<Image>("bg/total/bg/slider")), fingerTr(At("bg/Click"))
{
    // The rows already exist in the scene. Views are added only here, which lets curGuideView
    // point at one of them for as long as the panel lives.
    for (SceneObject* row : At("bg/panel").Children())
        viewList.emplace_back(*this, *row);
    Util::SetText(&At<Label>("bg/total/bg/txtReward"), "{0}", MissionMgr::TotalReward);
    PointAt(nullptr);
}

void TopMissionPanel::Rebuild()
{
    MissionMgr& missions = MissionMgr::Instance();
    const bool shown = missions.MissionGuide() && FactoryMgr::Instance().CurFactoryID() == GuidedFactory;
    Root().SetActive(shown);
    bgTr.SetActive(shown);
    if (!shown)
        return;
    for (int index = 0; TopMissionView & view : viewList)
        view.SetData(missions.GetMissionInfo(index++));
    OnProgress();
    CheckAllComplete();
}

void TopMissionPanel::OnOpen()
{
    // Clears the finger and stops a pending delay before starting another, so that one callback at
    // most is waiting.
    PointAt(nullptr);
    coDelay.Stop();
    coDelay = ToolMgr::DelayCallBack([this] { ShowGuideFinger(true); }); // the rows are laid out by then
}

void TopMissionPanel::OnProgress()
{
    RefreshList();
    ShowGuideFinger(false);
}

void TopMissionPanel::OnMissionComplete()
{
    RefreshList();
    CheckAllComplete();
    // The finger leaves when its own mission has been collected; completing another row does not
    // move it.
    if (curGuideView && curGuideView->missionInfo->IsComplete())
        PointAt(nullptr);
}

void TopMissionPanel::DismissGoTip()
{
    // A finger that points at a reward stays, whichever row's GO was tapped.
    if (showMissionGoTip)
        PointAt(nullptr);
}

void TopMissionPanel::RefreshList()
{
    if (!bgTr.IsActive())
        return;
    for (TopMissionView& view : viewList)
        view.Refresh();
    const int collected = MissionMgr::Instance().CollectedCount();
    Util::SetText(&txtTotalFill, "Complete all <color=#FFFF00> {0}/{1}</color>", collected, MissionGroup::SlotCount);
    imgTotalFill.SetFill(static_cast<float>(collected) / MissionGroup::SlotCount);
}

void TopMissionPanel::CheckAllComplete() const
{
    if (bgTr.IsActive() && MissionMgr::Instance().IsCurMissionAllComplete())
        WindowMgr::OpenWindow<FreeDiamondsWindow>();
}

// With `init` the finger may take a GO; without it, only a reward. A finger already at a reward
// stays, while one at a GO can still move on to a reward.
void TopMissionPanel::ShowGuideFinger(bool init)
{
    const bool pointsAtReward = curGuideView && !showMissionGoTip;
    if (pointsAtReward || !bgTr.IsActive() || !IsFirstGroup())
        return;
    // Suppose the rows are unmet, met and unmet: with `init` the finger takes the first row's GO,
    // and without it the second row's reward. A collected or empty row ends the search, so no
    // finger appears if the first row is already collected.
    for (const TopMissionView& view : viewList) {
        if (!view.missionInfo || view.missionInfo->IsComplete())
            return;
        if (view.missionInfo->CanComplete() || init)
            return PointAt(&view, !view.missionInfo->CanComplete());
    }
}

// Called with null it hides the finger and, through the default `atGo`, clears the GO flag as
// well.
void TopMissionPanel::PointAt(const TopMissionView* view, bool atGo)
{
    curGuideView = view;
    showMissionGoTip = atGo;
    fingerTr.SetActive(view != nullptr);
    // The row's position is converted to bgTr's space because the finger is placed inside bgTr.
    if (view)
        fingerTr.SetLocalPosition(bgTr.ToLocal(view->Root().Position()) - Vec3(0, FingerDrop, 0));
}

} // namespace tide
