/*
 * Switches the panel between offering an order and following one, as the order's state demands.
 * Show stores the order and redraws everything; Update then rewrites only the time, so new
 * deliveries appear with the next Show. The three buttons open the window for the stored order.
 */
#include "views/buttons/OrderUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/time/TimeUpdateGapMgr.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/orders/OrderInfo.h"
#include "views/Hooks.h"

namespace tide {

OrderUI::OrderUI(SceneObject& panel)
    : BigObj(panel), objAccept(panel.At("Order_new")), objInorder(panel.At("Order_progress")),
      btnFinish(objInorder.At("Canvas/Slider/DoOrder/Btn_Finish")),
      btnNotTime(objInorder.At("Canvas/Slider/DoOrder/Btn_Notime")),
      txtProcess(objInorder.At<Label>("Canvas/Slider/progress/txtProgress")),
      txtTime(objInorder.At<Label>("Canvas/Slider/Time/Text")),
      SliderProcess(objInorder.At<Image>("Canvas/Slider/progress")),
      SliderTime(objInorder.At<Image>("Canvas/Slider/timeProgress")), JumpAnim(objInorder.At<Animator>("Canvas/Slider"))
{
    // The handlers read orderInfo when clicked, so they follow whichever order Show stored last.
    for (SceneObject* button : {&objAccept.At("Canvas/bg/btn"), &btnFinish, &btnNotTime})
        button->Require<Button>().onClick.Set([this] { ViewHooks::Instance().openOrder(*orderInfo); });
}

void OrderUI::Show(OrderInfo& order)
{
    orderInfo = &order;
    const OrderState state = order.State();
    // Without an order the whole panel goes, and its parts are left as they were.
    BigObj.SetActive(state != OrderState::None);
    if (state == OrderState::None)
        return;

    objAccept.SetActive(state == OrderState::Idle);
    objInorder.SetActive(state != OrderState::Idle);
    btnFinish.SetActive(state == OrderState::Done);
    btnNotTime.SetActive(state == OrderState::OutTime);
    // Drawn at once, since Update may not come round to it for up to a second.
    TimeUpdate();
    ProcessUpdate();
}

void OrderUI::Update()
{
    if (objInorder.IsShown() && TimeUpdateGapMgr::Instance().UpdateAtThisFrame())
        TimeUpdate();
}

void OrderUI::TimeUpdate()
{
    constexpr Colour Red = Colour::Hex(0xFF0000), Black = Colour::Hex(0x000000);
    const int seconds = orderInfo->RemainTime();
    SliderTime.SetFill(orderInfo->GetTimeProgress());
    txtTime.SetText(seconds > 0 ? ToolMgr::GetTimeDesc(static_cast<float>(seconds), true) : "NO TIME!");
    txtTime.colour = seconds > 0 ? Black : Red;
}

void OrderUI::ProcessUpdate()
{
    const int delivered = orderInfo->CurBrick(), target = orderInfo->Target();
    // A target of 0 counts as no progress, which avoids dividing by it; 30 of 40 gives 0.75.
    const float progress = target > 0 ? static_cast<float>(delivered) / static_cast<float>(target) : 0;
    SliderProcess.SetFill(progress);
    txtProcess.SetText(fmt::format("{}/{}", delivered, target));
    ToolMgr::PlayAnimation(&JumpAnim, progress >= 1 ? "Unlock_01" : "Unlock_02");
}

} // namespace tide
