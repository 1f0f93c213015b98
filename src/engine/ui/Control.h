// Base of what answers the pointer. An object has one control at most; a tap on one of its descendants reaches it too.
#pragma once

#include "engine/core/Colour.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/UiRect.h"

namespace tide {

/// Up goes to the control that got Down, wherever the pointer is by then and also when a scroll view takes over.
/// Click follows if the pointer is still on it. Enter and Exit are sent, as for a finger, only while it is down.
enum class PointerEvent { Down, Up, Click, Enter, Exit };

class Control : public UiComponent {
public:
    /// The button or trigger that a press on the object reaches: the nearest on or above it, short of a scroll view.
    static Control* PressableAround(const SceneObject* object);

    /// False for a control that is dragged rather than pressed.
    virtual bool IsPressable() const { return true; }
    virtual void Receive(PointerEvent) {}

    /// How the control is drawn just now. Neither touches the object, so animators keep its scale and colour.
    virtual float DrawnScale() const { return 1; }
    virtual Colour DrawnTint() const { return {1, 1, 1, 1}; }

    void OnShow() override { Rect().parts.control = this; }
    void OnHide() override { Rect().parts.control = nullptr; }
};

} // namespace tide
