// Follows the primary pointer from press to release, and tells the controls under it.
#include "engine/core/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

#include <utility>

namespace tide {
namespace {

constexpr float DragThreshold = 14; // canvas units that a press may wander and still be a tap

void Send(const Handle<Control>& control, PointerEvent event)
{
    if (control)
        Guarded([&] { control->Receive(event); });
}

class Gesture : public Singleton<Gesture> {
public:
    void Press(Vec2 point)
    {
        SceneObject* hit = Ui::RayCast(point);
        underway = true;
        start = last = point;
        scroller = ScrollView::Around(hit);
        // Each press halts the view's motion. If that was a quick fling, no control is pressed, so
        // this press sends neither Down nor Click.
        const bool stoppedFling = scroller && scroller->Catch();
        pressed = stoppedFling ? nullptr : Control::PressableAround(hit);
        Hover(pressed.Get());
        Send(pressed, PointerEvent::Down);
    }

    void Move(Vec2 point)
    {
        // A pointer at rest costs no ray cast. The exchange also records the newest point, which
        // Release uses to decide on a click.
        if (!underway || std::exchange(last, point) == point)
            return;
        if (scroller && scroller->IsLive())
            Drag(point);
        // Only the hover follows the pointer; the pressed control stays, so sliding off it and
        // back again still clicks.
        if (!dragging)
            Hover(Control::PressableAround(Ui::RayCast(point)));
    }

    void Release(bool mayClick)
    {
        if (!std::exchange(underway, false))
            return;
        if (std::exchange(dragging, false) && scroller)
            scroller->EndDrag();

        // Asked before Up is sent, as its listeners may resize or hide the control.
        const bool clicks = mayClick && pressed && Control::PressableAround(Ui::RayCast(last)) == pressed.Get();
        // A drag has already emptied the pressed handle and sent its Up, so after one nothing is
        // sent here.
        Send(pressed, PointerEvent::Up);
        if (clicks)
            Send(pressed, PointerEvent::Click);
        Hover(nullptr);
    }

private:
    void Drag(Vec2 point)
    {
        const auto from = Ui::ScreenToLocal(scroller->Object(), start),
                   to = Ui::ScreenToLocal(scroller->Object(), point);
        if (!from || !to)
            return;
        // Measured in the view's own space. For a pointer 20 units from the start, the drag begins
        // from the point 14 units along, so the content moves by 6 instead of jumping by 20.
        // Passing the threshold also means that the vector to normalize is never zero.
        if (!dragging && glm::distance(*from, *to) > DragThreshold) {
            dragging = true;
            scroller->BeginDrag(*from + glm::normalize(*to - *from) * DragThreshold);
            Hover(nullptr);
            // Emptying the handle is what keeps a drag from ending in a click.
            Send(std::exchange(pressed, {}), PointerEvent::Up);
        }
        // The listeners just run may have done away with the view, so its handle is tested again.
        if (dragging && scroller)
            scroller->Drag(*to);
    }

    void Hover(Control* control)
    {
        if (control == hovered.Get())
            return;
        // The new control is stored before Exit is sent, so a listener that leads back here finds
        // the new state.
        Send(std::exchange(hovered, control), PointerEvent::Exit);
        Send(hovered, PointerEvent::Enter);
    }

    bool underway = false, dragging = false;
    Vec2 start{0}, last{0};
    Handle<Control> pressed, hovered;
    Handle<ScrollView> scroller;
};

} // namespace

void Ui::HandleInput()
{
    Gesture& gesture = Gesture::Instance();
    const Vec2 point = Input::PointerPosition();
    if (Input::PointerDown()) {
        // A gesture still underway ends without a click, so its control gets Up before the next
        // one gets Down.
        gesture.Release(false);
        gesture.Press(point);
    }
    gesture.Move(point);
    // A second finger cancels the press. So does a pointer that is no longer held but reports no
    // release in this frame.
    if (const bool pinching = Input::TouchCount() > 1; pinching || !Input::PointerHeld())
        gesture.Release(Input::PointerUp() && !pinching);

    if (Input::Wheel() != 0) {
        if (ScrollView* view = ScrollView::Around(RayCast(point)))
            view->TurnWheel(Input::Wheel());
    }
}

} // namespace tide
