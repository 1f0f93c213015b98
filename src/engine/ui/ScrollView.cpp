/*
 * Turns drags, flings and the wheel into movement of one child, measured as an offset that grows
 * from the start towards the end on either axis. The offset is not stored but read from the
 * content's position. Input either moves the content directly or leaves a velocity or a wheel
 * distance to be used up. Advance then does the frame's share: it measures the speed of a drag or
 * lets the content coast, and runs onScroll if the offset, its limit or the view's length has
 * changed.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiStage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tide {
namespace {

// Rates are per second; distances and speeds are in canvas units.
constexpr float FrictionRate = 2.2f;
constexpr float SpringRate = 15;
// Used as 1 - exp(-rate * seconds), which gives the same result over a given time at any frame
// rate. At 25, a frame of 1/60 s closes about a third of the gap.
constexpr float VelocityTrackingRate = 25;
constexpr float WheelRate = 18;
constexpr float WheelNotch = 110;
constexpr float RestSpeed = 4;
constexpr float RestDistance = 0.1f;
constexpr float CatchSpeed = 250;
constexpr float Stretchiness = 0.55f; // how closely the content follows a pull just past its end

/// How far the content moves for a pull past its end: ever less, and never the whole view.
float Stretch(float pull, float viewLength)
{
    // In a view of 400, a pull of 100 moves the content by about 48. The sign of the pull is kept.
    return viewLength * pull * Stretchiness / (std::abs(pull) * Stretchiness + viewLength);
}

float PullFor(float stretch, float viewLength)
{
    // The inverse of Stretch. The lower limit of 1 avoids a division by zero when the stretch is
    // as long as the view.
    return stretch * viewLength / (Stretchiness * std::max(viewLength - std::abs(stretch), 1.f));
}

} // namespace

ScrollView* ScrollView::Around(const SceneObject* object)
{
    return object ? object->GetInParents<ScrollView>() : nullptr;
}

UiRect& ScrollView::Content() const
{
    return UiRect::Of(Object().Child(contentIndex));
}

float ScrollView::Offset() const
{
    const UiRect& rect = Content();
    const Box box = rect.LocalBox().Moved(Vec2(rect.Object().LocalPosition())), view = rect.ParentBox();
    // Scrolling on moves the content up or to the left, hence the opposite order of the two
    // differences.
    return vertical ? box.max.y - view.max.y : view.min.x - box.min.x;
}

float ScrollView::MaxOffset() const
{
    return std::max(Content().Size()[Axis()] - Content().ParentBox().Size()[Axis()], 0.f);
}

void ScrollView::SetOffset(float offset)
{
    SceneObject& object = Content().Object();
    Vec3 position = object.LocalPosition();
    // Only the difference is added, so the position across the axis stays as it is.
    position[Axis()] += (offset - Offset()) * Forward();
    object.SetLocalPosition(position);
}

void ScrollView::ScrollTo(float offset)
{
    SetOffset(std::clamp(offset, 0.f, MaxOffset()));
    velocity = wheelLeft = 0;
}

void ScrollView::BeginDrag(Vec2 pointer)
{
    const float offset = Offset(), within = std::clamp(offset, 0.f, MaxOffset());
    // An offset past the end is turned back into the pull that would cause it, so content grabbed
    // while stretched does not jump. Within the ends, an offset of 100 with the pointer at 30
    // gives a grip of 70, and moving the pointer to 50 then asks for 120.
    grip = within + PullFor(offset - within, Rect().Size()[Axis()]) - pointer[Axis()] * Forward();
    dragging = true;
}

void ScrollView::Drag(Vec2 pointer)
{
    if (!dragging)
        return;
    const float wanted = grip + pointer[Axis()] * Forward(), within = std::clamp(wanted, 0.f, MaxOffset());
    SetOffset(within + Stretch(wanted - within, Rect().Size()[Axis()]));
}

void ScrollView::TurnWheel(float notches)
{
    if (dragging)
        return;
    const float offset = Offset();
    // Notches add up with what is still to come, and the target is kept within the ends: at an
    // offset of 50, one notch towards the start leaves -50, not -110.
    wheelLeft = std::clamp(offset + wheelLeft - notches * WheelNotch, 0.f, MaxOffset()) - offset;
    velocity = 0;
}

bool ScrollView::Catch()
{
    wheelLeft = 0;
    return std::abs(std::exchange(velocity, 0.f)) > CatchSpeed;
}

bool ScrollView::Advance(float seconds)
{
    if (dragging && reported && seconds > 0) {
        const float speed = (Offset() - reported->offset) / seconds;
        // Smoothed over several frames, so one uneven frame does not decide the fling. The speed
        // dies away while the pointer is held still.
        velocity += (speed - velocity) * (1 - std::exp(-VelocityTrackingRate * seconds));
    } else if (!dragging) {
        const bool placedByGame = !reported || std::abs(Offset() - reported->offset) > RestDistance;
        if (placedByGame)
            ScrollTo(Offset());
        Coast(seconds);
    }

    const Extent now{Offset(), MaxOffset(), Rect().Size()[Axis()]};
    // Stored before the listeners run, so if one of them moves the content, the next frame reports
    // that too.
    if (std::exchange(reported, now) == now)
        return false;
    onScroll();
    return true;
}

void ScrollView::Coast(float seconds)
{
    const float offset = Offset(), end = std::clamp(offset, 0.f, MaxOffset()), beyond = offset - end;
    if (wheelLeft != 0) {
        // The last bit, under one unit, is taken whole; otherwise the remainder would shrink
        // without reaching zero and keep the other branches from running.
        const float step = std::abs(wheelLeft) < 1 ? wheelLeft : wheelLeft * (1 - std::exp(-WheelRate * seconds));
        wheelLeft -= step;
        SetOffset(offset + step);
    } else if (std::abs(beyond) > RestDistance) {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float push = (velocity + SpringRate * beyond) * seconds, decay = std::exp(-SpringRate * seconds);
        velocity = (velocity - SpringRate * push) * decay;
        SetOffset(end + (beyond + push) * decay);
    } else if (std::abs(velocity) > RestSpeed) {
        // About a ninth of the speed is left after one second. A fling that crosses an end goes to
        // the spring in the next frame, with its velocity.
        velocity *= std::exp(-FrictionRate * seconds);
        SetOffset(offset + velocity * seconds);
    } else {
        // Lands exactly on the end if a trace of stretch is left, and clears the slow remaining
        // speed.
        ScrollTo(end);
    }
}

void ScrollView::OnShow()
{
    Control::OnShow();
    UiStage::Instance().scrollViews.Add(*this, slot);
}

void ScrollView::OnHide()
{
    Control::OnHide();
    UiStage::Instance().scrollViews.Remove(slot);
    dragging = false;
    // With no report to compare, the first Advance after the next showing runs onScroll even if
    // nothing has moved.
    reported.reset();
}

} // namespace tide
