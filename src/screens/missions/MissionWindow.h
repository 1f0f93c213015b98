// The three missions of the world on screen, and the reward for collecting them all.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"
#include "screens/missions/MissionRow.h"

#include <deque>

namespace tide {

class MissionView final : public MissionRow {
public:
    explicit MissionView(SceneObject& row);

    void SetData(MissionInfo* slot) override;

private:
    void ShowState(const MissionInfo& slot) override;
    void CollectOrGo();

    Label& txtFill;
    Image& btnComplete;
    Label& txtBtnComplete;
    SceneObject& imgBtnComplete;
    SceneObject& imgMask;
};

class MissionWindow final : public BaseWindowWrapper<MissionWindow> {
    void InitCtrl() override;
    void OnPreOpen() override { Rebuild(); }
    void InitMsg() override;

    void Rebuild();
    void RefreshList();
    void RefreshTotal();
    void CollectTotal(int times);

    std::deque<MissionView> viewList;
    SceneObject* imgDiamond = nullptr;
    SceneObject* btnCollect = nullptr;
    SceneObject* btnAD = nullptr;
    SceneObject* totalProgress = nullptr; ///< stands where the two buttons will be
    Image* imgTotalFill = nullptr;
    Label* txtTotalFill = nullptr;
};

} // namespace tide
