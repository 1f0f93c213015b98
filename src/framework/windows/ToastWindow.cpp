/*
 * Times a toast's stay: Update counts to CloseTime, starts the clip and closes the window
 * LeaveTime later, 2 seconds in all. Restart sets the count to zero and calls off a pending close.
 */
#include "framework/windows/ToastWindow.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "framework/tools/Tool.h"
#include "framework/tools/ToolMgr.h"

namespace tide {
namespace {

constexpr float CloseTime = 1.5f; // seconds before it starts to leave
constexpr float LeaveTime = 0.5f; // seconds; matches the clip "Close"

} // namespace

void ToastClock::Bind(BaseWindow& toast)
{
    window = toast;
    animator = toast.Object().GetInChildren<Animator>();
}

void ToastClock::Restart()
{
    curTime = 0;
    if (animator)
        Tool::AnimationStop(animator);
    closing.Stop();
}

void ToastClock::RunOut()
{
    // The next Update then starts the leaving.
    curTime = CloseTime;
}

void ToastClock::Update()
{
    if (closing.IsRunning())
        return;
    curTime += Time::Delta();
    if (curTime < CloseTime)
        return;
    if (animator)
        animator->SetTrigger("Close");
    closing = ToolMgr::DelayCallBack(
        [toast = window] {
            // The window may be gone when the delay ends.
            if (toast)
                toast->CloseWindow();
        },
        LeaveTime);
}

} // namespace tide
