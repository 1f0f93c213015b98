// The missions on the main screen. They lead a new player through the first factory, with a finger that points at the
// first GO and then at the first reward; after two groups the mission window takes over.
#pragma once

#include "engine/scene/Routine.h"
#include "screens/missions/MissionRow.h"

#include <deque>

namespace tide {

class TopMissionPanel;

class TopMissionView final : public MissionRow {
public:
    TopMissionView(TopMissionPanel& panel, SceneObject& row);

    void SetData(MissionInfo* slot) override;

private:
    void ShowState(const MissionInfo& slot) override;

    SceneObject& sliderTr;
    SceneObject& btnCollect;
    Label& txtBtnReward;
    SceneObject& btnGo;
    SceneObject& txtFinish;
};

class TopMissionPanel final : public Panel {
public:
    explicit TopMissionPanel(SceneObject& root);

    /// Shows or hides the panel, and fills its rows anew.
    void Rebuild();
    /// Play begins: the finger takes its first place.
    void OnOpen();

    void OnProgress();
    void OnMissionComplete();
    /// A GO was tapped, which is all that the finger asked for if it was pointing at one.
    void DismissGoTip();

private:
    void RefreshList();
    void CheckAllComplete() const;
    void ShowGuideFinger(bool init);
    void PointAt(const TopMissionView* view, bool atGo = false);

    SceneObject& bgTr;
    Label& txtTotalFill;
    Image& imgTotalFill;
    SceneObject& fingerTr;
    std::deque<TopMissionView> viewList;
    const TopMissionView* curGuideView = nullptr; ///< the row under the finger
    bool showMissionGoTip = false;                ///< that row cannot be collected yet
    RoutineHandle coDelay;
};

} // namespace tide
