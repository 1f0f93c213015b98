/*
 * Drives the curtain with one timer that falls from 1 to 0 and rises back. OpenBlack starts the
 * fall, at whose end the action runs; CloseBlack, called then if autoClose is set or else by the
 * caller, starts the rise.
 */
#include "framework/windows/BlackWindow.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/tools/ToolMgr.h"

namespace tide {
namespace {

constexpr float LongFrameFactor = 10;

} // namespace

void BlackWindow::OpenBlack(std::function<void()> action, bool autoClose, float speed)
{
    BlackWindow& window = Instance();
    WindowMgr::OpenWindow<BlackWindow>();
    window.action = std::move(action);
    window.autoClose = autoClose;
    window.speed = speed;
    window.motion = Motion::Falling;
    window.timer = 1;
    window.Place();
}

void BlackWindow::CloseBlack()
{
    BlackWindow& window = Instance();
    window.motion = Motion::Rising;
    window.timer = 0;
    window.Place();
}

void BlackWindow::OnUpdate()
{
    if (motion == Motion::None)
        return;
    if (motion == Motion::Falling)
        Fall();
    else if (Time::Delta() <= LongFrameFactor * lastDeltaTime) // the frame that built the new world would be a jump
        Rise();
    // Stored even for a skipped frame: after 0.02 a frame of 0.5 seconds is skipped, but then
    // becomes the measure, so the next one moves.
    lastDeltaTime = Time::Delta();
}

void BlackWindow::Fall()
{
    timer = std::max(timer - speed * Time::Delta(), 0.f);
    Place();
    if (timer > 0)
        return;
    motion = Motion::None;
    // Action and flag go into the callback, so an OpenBlack made by the action cannot change them.
    ToolMgr::DelayCallBack([whenBlack = std::exchange(action, {}), thenClose = autoClose] {
        if (whenBlack)
            Guarded(whenBlack); // a failed switch must not leave the screen black for good
        if (thenClose)
            CloseBlack();
    });
}

void BlackWindow::Rise()
{
    Place();
    timer = std::min(timer + speed * Time::Delta(), 1.f);
    if (timer < 1)
        return;
    motion = Motion::None;
    CloseWindow();
}

void BlackWindow::Place()
{
    UiRect& curtain = blackImg->Rect();
    // At 0.25 a curtain 1000 high sits 250 up with an alpha of 0.75.
    curtain.SetAnchoredPosition({0, timer * curtain.Size().y});
    blackImg->colour.a = 1 - timer;
}

} // namespace tide
