/*
 * Shows what the running step asks for and feeds it the player's presses. `InitCtrl` binds the
 * parts and wires the speed button, whose events only set `speedUp`; `OnUpdate` then moves
 * `curAccTime` after it, draws the bar and runs the handlers. `ReInitWindowView` brings everything
 * back to blank between steps.
 */
#include "guide/GuideWindow.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace tide {
namespace {

constexpr float HeldScale = 0.9f;

/// Runs a copy, since a handler may replace itself or end its step.
void Run(const std::function<void()>& handler)
{
    if (const auto copy = handler)
        copy();
}

} // namespace

void GuideWindow::InitCtrl()
{
    Bind(hints, "Root/Hints");
    Bind(clickParent, "Root");
    Bind(clickGuide, "Root/Click");
    Bind(btnAddSpeed, "Root/Btn_AddSpeed");
    Bind(btnClickObj, "Root/Btn_AddSpeed/Click");
    Bind(addSpeedFillBg, "Root/SpeedSlider");
    Bind(imgAddSpeedFill, "Root/SpeedSlider/slider");

    auto& trigger = btnAddSpeed->Require<PointerTrigger>();
    trigger.On(PointerEvent::Down).Set([this] {
        SetSpeedUp(true);
        // Gone from the first press on; only `ReInitWindowView` brings it back.
        btnClickObj->SetActive(false);
    });
    trigger.On(PointerEvent::Up).Set([this] { SetSpeedUp(false); });
    // Comes last, because it touches the parts bound above.
    ReInitWindowView();
}

void GuideWindow::ShowHint(int index)
{
    for (int i = 0; i < hints->ChildCount(); ++i)
        hints->Child(i).SetActive(i == index);
}

void GuideWindow::KeepUIGuide(SceneObject& rect, Vec2 offset)
{
    // Steps may call this every frame, so the hand changes parent only when the control is another
    // one. The offset counts from that control.
    if (clickGuide->Parent() != &rect)
        clickGuide->SetParent(&rect, Keep::Local);
    clickGuide->SetLocalPosition(Vec3(offset, 0));
}

void GuideWindow::KeepObjGuide(const SceneObject& object, Vec2 offset)
{
    // From the scene to the screen, then into the space of `Root`. If the second conversion yields
    // nothing, the hand stays where it was.
    const Vec2 onScreen(Camera::Main()->WorldToScreen(object.Position()));
    if (const auto point = Ui::ScreenToLocal(*clickParent, onScreen))
        KeepUIGuide(*clickParent, *point + offset);
}

void GuideWindow::ShowSpeedButton(std::function<void()> whileHeld)
{
    BtnAccHover = std::move(whileHeld);
    btnAddSpeed->SetActive(true);
}

void GuideWindow::ReInitWindowView()
{
    BtnClick = nullptr;
    BtnAccHover = nullptr;
    HiddenHint();
    KeepUIGuide(*clickParent, Vec2(0));
    for (SceneObject* hidden : {clickGuide, addSpeedFillBg, btnAddSpeed})
        hidden->SetActive(false);
    btnClickObj->SetActive(true);
    // Counts a button that is still held as released, so that the hold does not carry over into
    // the next step.
    SetSpeedUp(false);
}

void GuideWindow::OnUpdate()
{
    UpdateSpeedUp();
    if (Input::PointerDown())
        Run(BtnClick);
}

void GuideWindow::SetSpeedUp(bool held)
{
    speedUp = held;
    btnAddSpeed->SetLocalScale(held ? HeldScale : 1);
    if (held)
        addSpeedFillBg->SetActive(true);
}

void GuideWindow::UpdateSpeedUp()
{
    // Held for 0.2 s, the time rises to 0.2 and the bar to 0.2 / 0.5 = 0.4; after release the
    // handler runs for about another 0.2 s. A longer hold stops at 0.5, so the run-down never
    // takes more than that.
    curAccTime = std::clamp(curAccTime + (speedUp ? Time::Delta() : -Time::Delta()), 0.f, maxAccTime);
    if (speedUp || curAccTime > 0) {
        ShowFill();
        Run(BtnAccHover);
    } else {
        addSpeedFillBg->SetActive(false);
    }
}

void GuideWindow::ShowFill()
{
    imgAddSpeedFill->SetFill(curAccTime / maxAccTime);
}

} // namespace tide
