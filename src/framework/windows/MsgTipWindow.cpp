/*
 * Shows a short text and closes itself: OnUpdate counts up to CloseTime, triggers the leaving clip
 * and schedules CloseWindow for LeaveTime later.
 */
#include "framework/windows/MsgTipWindow.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/tools/Tool.h"
#include "framework/tools/ToolMgr.h"

namespace tide {
namespace {

constexpr float CloseTime = 1.5f; // seconds before it starts to leave
constexpr float LeaveTime = 0.5f; // seconds; matches the clip "Close"

} // namespace

void MsgTipWindow::ShowTip(std::string_view text)
{
    Instance().txtTitle->SetText(text);
    WindowMgr::OpenWindow<MsgTipWindow>();
}

void MsgTipWindow::InitCtrl()
{
    Bind(txtTitle, "imgBG/txtTitle");
    animator = Object().GetInChildren<Animator>();
    // Moves the clock to its end, so a tap leaves by the same path as a tip that has run its time.
    OnClick("imgBG/btnClose", [this] { curTime = CloseTime; });
}

void MsgTipWindow::OnOpen()
{
    if (animator)
        Tool::AnimationStop(animator);
    closing.Stop();
}

void MsgTipWindow::OnUpdate()
{
    // Keeps the trigger and the delayed close from being started again each frame.
    if (closing.IsRunning())
        return;
    curTime += Time::Delta();
    if (curTime < CloseTime)
        return;
    if (animator)
        animator->SetTrigger("Close");
    closing = ToolMgr::DelayCallBack([] { Instance().CloseWindow(); }, LeaveTime);
}

} // namespace tide
