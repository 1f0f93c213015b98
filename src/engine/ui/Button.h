// The two controls that are pressed: the button, and the trigger that reports each pointer event as it comes.
#pragma once

#include "engine/ui/Control.h"

#include <array>

namespace tide {

class Button final : public Control {
public:
    bool interactable = true;                    // a disabled button still catches taps, and does nothing
    Colour disabledTint{0.76f, 0.76f, 0.76f, 1}; // multiplies the image on the same object while disabled
    float pressScale = 0.93f;                    // 1: no feedback

    Listeners<> onClick;

    void Receive(PointerEvent event) override;
    float DrawnScale() const override;
    Colour DrawnTint() const override;

    void OnHide() override;

private:
    /// 0 at rest and 1 when pushed in; a little below 0 while it springs back.
    float Depth() const;
    void SetPushed(bool down);

    bool held = false; // the present press began on this button
    bool pushed = false;
    float depthAtChange = 0;
    double changeTime = 0; // unscaled seconds
};

class PointerTrigger final : public Control {
public:
    Listeners<>& On(PointerEvent event) { return listeners[static_cast<std::size_t>(event)]; }

    void Receive(PointerEvent event) override { On(event)(); }

private:
    std::array<Listeners<>, static_cast<std::size_t>(PointerEvent::Exit) + 1> listeners;
};

} // namespace tide
