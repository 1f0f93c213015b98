// The rectangle of an interface object, anchored to its parent's. The object's local position is the rectangle's
// pivot and the only record of where it is, so tweens and animators move it like any other object.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace tide {

class Canvas;
class Control;
class Graphic;
class GroupAlpha;
class Layout;

/// The least that a screen canvas measures, in canvas units.
inline constexpr Vec2 ReferenceCanvas{750, 1334};

enum class Taps {
    IfControl, // a control does, and so does an image or label inside a button or a pointer trigger
    Always,
    Never,
};

class UiRect final : public Component {
public:
    /// The object's rectangle, added if it has none.
    static UiRect& Of(SceneObject& object);

    Vec2 Size() const { return size; }
    /// Resizes about the pivot. A stretched side goes on following the parent from its new length.
    void SetSize(Vec2 wanted);
    /// The rectangle in the object's own space.
    Box LocalBox() const { return {-pivot * size, (1.f - pivot) * size}; }
    /// The parent's rectangle in the parent's space; the reference canvas where the parent has none.
    Box ParentBox() const;

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Fractions of the parent's rectangle. Where the two differ, that side stretches with the parent.
    /// The size and the anchored position are kept.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 fraction) { SetAnchors(fraction, fraction); }
    /// A fraction of this rectangle. The size and the anchored position are kept.
    void SetPivot(Vec2 fraction);
    Vec2 Pivot() const { return pivot; }

    /// Moves the object, without changing its anchors, so that its bottom left corner lies there in the parent's space.
    void PlaceCorner(Vec2 corner);

    Taps taps = Taps::IfControl;
    bool clipsChildren = false;
    bool floating = false; // the parent's layout leaves it alone

    /// The object's other interface components, which enter themselves here while live to spare the walks over the
    /// tree a search for each.
    struct Parts {
        Parts() = default;
        Parts(const Parts&) {}

        Canvas* canvas = nullptr;
        Control* control = nullptr;
        Graphic* graphic = nullptr;
        GroupAlpha* group = nullptr;
        Layout* layout = nullptr;
    } parts;

    void OnCreate() override { FollowParent(); }
    void OnReparent(bool keptWorld) override;

private:
    Vec2 AnchorPoint(const Box& parent) const { return parent.PointAt(glm::mix(anchorMin, anchorMax, pivot)); }
    void FollowParent();
    void ChildrenFollow();

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 size{0};
    Box followed = Box::Around(Vec2(0), ReferenceCanvas); // the parent's rectangle that size and position agree with
};

/// Base of the components that need their object to have a rectangle.
class UiComponent : public Component {
public:
    UiComponent() = default;
    UiComponent(const UiComponent& other) : Component(other) {}

    UiRect& Rect() const { return *(rect ? rect : rect = &UiRect::Of(Object())); }

private:
    mutable UiRect* rect = nullptr;
};

} // namespace tide
