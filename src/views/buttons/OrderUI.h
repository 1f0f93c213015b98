// The panel above the dock that shows the order's progress and time, and opens the order window.
#pragma once

#include "engine/scene/SceneObject.h"

namespace tide {

class Animator;
class Image;
class Label;
class OrderInfo;

class OrderUI {
public:
    explicit OrderUI(SceneObject& panel);
    OrderUI(const OrderUI&) = delete;

    void Show(OrderInfo& order);
    void Hide() { BigObj.SetActive(false); }
    /// Rewrites the time once a second.
    void Update();

private:
    void TimeUpdate();
    void ProcessUpdate();

    SceneObject& BigObj;
    SceneObject& objAccept;
    SceneObject& objInorder;
    SceneObject& btnFinish;
    SceneObject& btnNotTime;
    Label& txtProcess;
    Label& txtTime;
    Image& SliderProcess;
    Image& SliderTime;
    Animator& JumpAnim;
    OrderInfo* orderInfo = nullptr;
};

} // namespace tide
