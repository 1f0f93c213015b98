/*
 * Draws a box or sprite as quads, with optional shadow, outline, rounded corners and partial fill.
 * Draw first settles the shape, then shortens, crops or sweeps it by the fill, and last adds the
 * shadow and the face through the same path. Sprites with borders go out as nine pieces and the
 * rest as one quad. Shape and crop are both in the object's space until Brush::Add.
 */
#include "engine/ui/Image.h"

#include "engine/ui/DrawList.h"

#include <array>

namespace tide {
namespace {

/// How an image is to be drawn this frame.
struct Figure {
    Box shape;
    Box crop;
    float sweep = 1;
};

bool IsSliced(const Margins& borders)
{
    return borders.Total() != Vec2(0);
}

/// Borders shrink together where there is no room for them, so that a pill stays a pill.
float BorderScale(const Margins& borders, Vec2 size)
{
    // The lower limit avoids dividing by zero for absent borders. Borders of 40 + 40 in a width of
    // 60 give 0.75, so each shrinks to 30.
    const Vec2 room = size / glm::max(borders.Total(), 1e-3f);
    return std::min({1.f, room.x, room.y});
}

/// Shortens a bar to its filled part. One with shaped ends keeps them down to `ends` long, and is cut below that.
void FillStraight(Figure& figure, FillDirection direction, float amount, Vec2 ends)
{
    const int axis = direction == FillDirection::Up || direction == FillDirection::Down;
    const float whole = figure.shape.Size()[axis];
    const float filled = whole * amount;
    // For a bar of 100 with ends of 20, half full draws 50 uncut, while a tenth full draws 20 and
    // crops it at 10. Without ends the whole bar is drawn and cropped.
    const float drawn = ends[axis] > 0 ? std::clamp(ends[axis], filled, whole) : whole;
    const bool cut = drawn > filled;
    if (direction == FillDirection::Right || direction == FillDirection::Up) {
        figure.shape.max[axis] = figure.shape.min[axis] + drawn;
        if (cut)
            figure.crop.max[axis] = figure.shape.min[axis] + filled;
    } else {
        figure.shape.min[axis] = figure.shape.max[axis] - drawn;
        if (cut)
            figure.crop.min[axis] = figure.shape.max[axis] - filled;
    }
}

// The nine pieces share one centre and half size, so rounding and outline follow the whole shape.
// Pieces with no area are dropped by Brush::Add.
void AddSliced(const Brush& brush, UiQuad quad, const Box& crop, const Margins& borders, Vec2 spriteSize)
{
    const float scale = BorderScale(borders, quad.halfSize * 2.f);
    const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
    const std::array<Vec2, 4> cuts{-quad.halfSize, low * scale - quad.halfSize, quad.halfSize - high * scale,
                                   quad.halfSize};
    // Unscaled borders, unlike the cuts: a shrunken corner still shows its full part of the
    // sprite.
    const std::array<Vec2, 4> uvs{Vec2(0), low / spriteSize, 1.f - high / spriteSize, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            quad.area = {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            // Areas run upwards and uv downwards: a bottom border of 10 on a sprite 50 high ends
            // at 0.8.
            quad.uv = {{uvs[x].x, 1 - uvs[y].y}, {uvs[x + 1].x, 1 - uvs[y + 1].y}};
            brush.Add(quad, crop);
        }
    }
}

void AddWhole(const Brush& brush, UiQuad quad, const Box& crop)
{
    // The shader's smooth edge reaches past the shape.
    const Box shape{-quad.halfSize, quad.halfSize};
    quad.area = quad.kind == UiQuad::Rounded ? shape.Grown(quad.softness / 2) : shape;
    // The uv grows by the same share as the area, so the picture keeps its size. A shape 100 wide
    // with softness 2 grows by 1 each side, and uv runs from -0.01 to 1.01.
    const Vec2 reach = (quad.area.max - shape.max) / shape.Size();
    quad.uv = {quad.uv.PointAt(-reach), quad.uv.PointAt(1.f + reach)};
    brush.Add(quad, crop);
}

} // namespace

void Image::SetNativeSize()
{
    if (sprite)
        Rect().SetSize(sprite->size);
}

bool Image::DrawsNothing() const
{
    const bool outlined = outline > 0 && outlineColour.a > 0; // drawn over a clear face too
    return Rect().LocalBox().IsEmpty() || fill <= 0 || (colour.a <= 0 && !outlined);
}

void Image::Draw(const Brush& brush)
{
    const Box box = Rect().LocalBox();
    if (box.IsEmpty() || fill <= 0)
        return;

    Figure figure{box, Box::Everywhere()};
    if (sprite && keepsAspect) {
        // A 100 by 50 sprite in an 80 by 80 box has room for 0.8 and 1.6, and is drawn 80 by 40.
        const Vec2 room = box.Size() / sprite->size;
        figure.shape = Box::Around(box.Centre(), sprite->size * std::min(room.x, room.y));
    }
    const Vec2 size = figure.shape.Size();
    const Margins borders = sprite ? slice.value_or(sprite->borders) : Margins{};
    // Taken from the full size, before the fill shortens the shape, so a bar's ends keep their
    // radius as it empties.
    const float corner = std::min({radius, size.x / 2, size.y / 2});

    if (fillDirection == FillDirection::Clockwise || fillDirection == FillDirection::Anticlockwise)
        figure.sweep = fillDirection == FillDirection::Clockwise ? fill : -fill;
    else if (fill < 1)
        FillStraight(figure, fillDirection, fill,
                     IsSliced(borders) ? borders.Total() * BorderScale(borders, size) : Vec2(2 * corner));

    UiQuad quad;
    quad.place.origin = figure.shape.Centre();
    quad.kind = !sprite || corner > 0 || outline > 0 ? UiQuad::Rounded : UiQuad::Plain;
    quad.halfSize = figure.shape.Size() / 2.f;
    quad.radius = corner;
    // At least one pixel wide, so that edges are smoothed at every scale.
    quad.softness = std::max(blur, brush.Pixel());
    quad.sweep = figure.sweep;
    quad.picture = sprite;

    const auto add = [&](const UiQuad& styled, const Box& crop) {
        // Borders are nonzero only when there is a sprite, so its size can be read here.
        if (IsSliced(borders))
            AddSliced(brush, styled, crop, borders, sprite->size);
        else
            AddWhole(brush, styled, crop);
    };

    // Added first to lie behind the face, and copied before the outline, lip and gloss are set, so
    // it has none of them.
    if (shadow != 0) {
        UiQuad dropped = quad;
        dropped.place.origin.y -= shadow;
        dropped.top = dropped.bottom = shadowColour.WithAlpha(shadowColour.a * colour.a);
        add(dropped, figure.crop.Moved({0, -shadow}));
    }
    if (colour.a <= 0 && outline <= 0)
        return;
    quad.outline = outline;
    quad.outlineColour = outlineColour;
    quad.lip = lip;
    quad.gloss = gloss;
    quad.top = colour;
    quad.bottom = colour * gradient;
    add(quad, figure.crop);
}

} // namespace tide
