// What images and labels share. An object has one of the two at most.
#pragma once

#include "engine/core/Colour.h"
#include "engine/ui/UiRect.h"

namespace tide {

class Brush;

class Graphic : public UiComponent {
public:
    Colour colour{1, 1, 1, 1};
    float outline = 0; // canvas units
    Colour outlineColour{0, 0, 0, 1};
    float shadow = 0; // canvas units that the shadow drops; zero for none
    Colour shadowColour{0, 0, 0, 1};

    virtual void Draw(const Brush& brush) = 0;
    /// Whether drawing it now would put no pixel on the screen, such as a clear box that only takes taps.
    virtual bool DrawsNothing() const { return colour.a <= 0; }
    /// Clipped children are cut to these corners.
    virtual float CornerRadius() const { return 0; }

    void OnShow() override { Rect().parts.graphic = this; }
    void OnHide() override { Rect().parts.graphic = nullptr; }
};

} // namespace tide
