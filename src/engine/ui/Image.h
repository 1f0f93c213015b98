// A sprite or a box of colour, filling its object's rectangle.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <optional>

namespace tide {

/// The way a partly filled image grows. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

class Image final : public Graphic {
public:
    const Sprite* sprite = nullptr; // null: a box of colour
    bool keepsAspect = false;
    std::optional<Margins> slice; // in place of the sprite's own borders
    FillDirection fillDirection = FillDirection::Right;

    float radius = 0;            // of the corners, canvas units
    float lip = 0;               // height of the darker band along the bottom
    float gloss = 0;             // 0..1: how much lighter the upper half is
    float blur = 0;              // width of a soft edge
    Colour gradient{1, 1, 1, 1}; // multiplies the colour at the bottom edge

    /// The part that shows, from 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float amount) { fill = amount > 0 ? std::min(amount, 1.f) : 0; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(const Brush& brush) override;
    bool DrawsNothing() const override;
    float CornerRadius() const override { return radius; }

private:
    float fill = 1;
};

} // namespace tide
