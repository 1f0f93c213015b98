// A window onto a longer child, which the player drags, flings or turns with the wheel. Game code may move the content
// itself, by its anchored position.
#pragma once

#include "engine/ui/Control.h"

#include <optional>

namespace tide {

class ScrollView final : public Control {
public:
    /// The nearest scroll view on or above the object; null for none, and for no object.
    static ScrollView* Around(const SceneObject* object);

    bool vertical = true;
    int contentIndex = 0; // which child is moved

    /// Runs in the layout step of a frame in which the content moved or changed size, or the view was shown.
    Listeners<> onScroll;

    UiRect& Content() const;

    /// How far the content has been scrolled from its start (the top, or the left), in canvas units.
    float Offset() const;
    /// The offset at which the content's end meets the view's; zero for content that fits.
    float MaxOffset() const;
    /// Jumps there, within the ends, and stops.
    void ScrollTo(float offset);
    void ScrollToStart() { ScrollTo(0); }

    /// Pointer positions are in the view's own space.
    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void EndDrag() { dragging = false; }
    /// Positive notches scroll towards the start.
    void TurnWheel(float notches);
    /// Stops a fling. True if it was so quick that the press which stops it should not count as a tap.
    bool Catch();

    /// Inertia and the spring at the ends, for one frame of that many unscaled seconds. True if onScroll ran.
    bool Advance(float seconds);

    bool IsPressable() const override { return false; }
    void OnCreate() override { Rect().clipsChildren = true; }
    void OnShow() override;
    void OnHide() override;

private:
    int Axis() const { return vertical ? 1 : 0; }
    /// The content's direction of travel along the axis as the offset grows.
    float Forward() const { return vertical ? 1.f : -1.f; }
    void SetOffset(float offset);
    void Coast(float seconds);

    RosterSlot slot;
    bool dragging = false;
    float grip = 0;      // the offset for a pointer at the view's origin, during a drag
    float velocity = 0;  // canvas units a second
    float wheelLeft = 0; // what the wheel has asked for and not yet got

    struct Extent {
        float offset, maxOffset, length;
        bool operator==(const Extent&) const = default;
    };
    std::optional<Extent> reported; // as of the last onScroll
};

} // namespace tide
