// The order of the factory on screen, with the action that fits its state: accept, extend, give up or collect.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class Label;
class OrderInfo;
class UiRect;

class OrderWindow final : public BaseWindowWrapper<OrderWindow> {
public:
    static void Open(OrderInfo& order);

    void OnUpdate() override;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void Refresh();
    void RefreshTexts();
    void RefreshTime();
    void RefreshState();

    void Accept();
    void AddTime();
    void GiveUp();
    void Collect();

    OrderInfo* curOrderInfo = nullptr;

    SceneObject* btnAccept = nullptr;
    SceneObject* btnReward = nullptr;
    SceneObject* TimePassObj = nullptr;
    SceneObject* btnGiveUp = nullptr;
    SceneObject* txtRefresh_Desc = nullptr;
    SceneObject* txtRemainTime_desc = nullptr;
    SceneObject* txtGetReward = nullptr;
    Label* txtRewardAtBtn = nullptr;
    Label* txtTime_Refresh = nullptr;
    Label* txtReward = nullptr;
    Label* txtTime_Order = nullptr;
    Label* txTarticle = nullptr;
    UiRect* Slider = nullptr;
};

} // namespace tide
