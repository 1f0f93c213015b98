/*
 * Keeps a rectangle's position and size in step with its parent's box. `followed` holds the box
 * they were last matched to, and the anchor and pivot setters call FollowParent first so that the
 * old offset is read against the present box. A change of size or pivot passes down through
 * ChildrenFollow and stops at rectangles whose parent's box is unchanged.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/SceneObject.h"

#include <utility>

namespace tide {
namespace {

void MoveInPlane(SceneObject& object, Vec2 position)
{
    object.SetLocalPosition({position, object.LocalPosition().z});
}

} // namespace

UiRect& UiRect::Of(SceneObject& object)
{
    return object.GetOrAdd<UiRect>();
}

void UiRect::SetSize(Vec2 wanted)
{
    if (wanted == size)
        return;
    size = wanted;
    ChildrenFollow();
}

Box UiRect::ParentBox() const
{
    const SceneObject* parent = Object().Parent();
    const UiRect* rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalBox() : Box::Around(Vec2(0), ReferenceCanvas);
}

Vec2 UiRect::AnchoredPosition() const
{
    return Vec2(Object().LocalPosition()) - AnchorPoint(ParentBox());
}

void UiRect::SetAnchoredPosition(Vec2 position)
{
    FollowParent();
    MoveInPlane(Object(), AnchorPoint(followed) + position);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max)
{
    FollowParent();
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(position);
}

void UiRect::SetPivot(Vec2 fraction)
{
    FollowParent();
    const Vec2 position = AnchoredPosition();
    pivot = fraction;
    SetAnchoredPosition(position);
    // A new pivot shifts LocalBox although the size is the same.
    ChildrenFollow();
}

void UiRect::PlaceCorner(Vec2 corner)
{
    MoveInPlane(Object(), corner + pivot * size);
}

void UiRect::OnReparent(bool keptWorld)
{
    // An object that kept its world position must stay put, so the new box is only recorded.
    // Otherwise the rectangle moves and stretches from the old parent's box to the new one.
    if (keptWorld)
        followed = ParentBox();
    else
        FollowParent();
}

void UiRect::FollowParent()
{
    const Box parent = ParentBox();
    if (parent == followed)
        return;
    const Box before = std::exchange(followed, parent);
    MoveInPlane(Object(), Vec2(Object().LocalPosition()) + (AnchorPoint(parent) - AnchorPoint(before)));
    // With anchors 0 and 1, a parent growing from 200 to 300 takes a side of 180 to 280; equal
    // anchors add nothing.
    SetSize(size + (anchorMax - anchorMin) * (parent.Size() - before.Size()));
}

void UiRect::ChildrenFollow()
{
    for (SceneObject* child : Object().Children())
        if (UiRect* rect = child->Get<UiRect>())
            rect->FollowParent();
}

} // namespace tide
