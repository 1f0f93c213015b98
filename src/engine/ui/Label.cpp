#include "engine/ui/Label.h"

#include "engine/ui/DrawList.h"
#include "engine/ui/Font.h"

#include <algorithm>

namespace tide {
namespace {

constexpr float BoldEms = 0.014f;                     // the face is bold already; <b> only adds a little
constexpr float MaxOutlineEms = Glyph::Reach * 0.88f; // beyond this the distance field has no room for an edge
constexpr float FieldPerEm = 1 / (2 * Glyph::Reach);

/// One coat of a label's letters.
struct Coat {
    Vec2 corner;  // of the block of text
    float fatten; // ems
    Colour colour;
    bool takesTagColours = false;
};

void Paint(const Brush& brush, const TextLayout& layout, const Coat& coat)
{
    const float em = layout.fontSize;
    const float pixelEms = brush.Pixel() / em;
    UiQuad quad;
    quad.kind = UiQuad::Letter;
    quad.softness = pixelEms * FieldPerEm;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Box& field = placed.glyph->field;
        if (field.IsEmpty())
            continue;
        const float fatten = coat.fatten + (placed.bold ? BoldEms : 0);
        quad.place.origin = coat.corner + placed.pen;
        quad.area = {field.min * em, field.max * em};
        quad.outline = fatten * FieldPerEm;
        quad.top = coat.takesTagColours && placed.colour ? placed.colour->WithAlpha(placed.colour->a * coat.colour.a)
                                                         : coat.colour;
        quad.bottom = quad.top;
        quad.picture = placed.glyph;
        const float unusedEms = Glyph::Reach - fatten - pixelEms;
        brush.Add(quad, quad.area.Grown(-unusedEms * em).Moved(quad.place.origin));
    }
}

} // namespace

void Label::SetText(std::string_view markup)
{
    if (markup == text)
        return;
    text = markup;
    Changed();
}

void Label::SetStyle(const TextStyle& wanted)
{
    style = wanted;
    Changed();
}

void Label::FitToText(bool width, bool height, float maxWidth)
{
    fitsWidth = width;
    fitsHeight = height;
    widthLimit = maxWidth;
    Changed();
}

void Label::Changed()
{
    arrangedFor.reset();
    if (!fitsWidth && !fitsHeight)
        return; // nothing needs the glyphs until they are drawn
    const Vec2 needed = Arranged().size, size = Rect().Size();
    Rect().SetSize({fitsWidth ? needed.x : size.x, fitsHeight ? needed.y : size.y});
}

const TextLayout& Label::Arranged()
{
    const Vec2 size = Rect().Size();
    const Vec2 room(fitsWidth ? widthLimit : size.x, fitsHeight ? std::numeric_limits<float>::infinity() : size.y);
    if (arrangedFor != room) {
        layout.Arrange(text, style, room);
        arrangedFor = room;
    }
    return layout;
}

void Label::Draw(const Brush& brush)
{
    if (text.empty() || colour.a <= 0)
        return;
    const TextLayout& glyphs = Arranged();
    const Vec2 corner = Rect().LocalBox().PointAt(style.align) - glyphs.size * style.align;
    const float outlineEms = std::min(outline / style.fontSize, MaxOutlineEms);

    // Coat by coat rather than letter by letter, or each outline would cover the letter before it. The coats show
    // through one another as they fade, so the lower ones fade sooner.
    const float fade = colour.a * colour.a * brush.tint.a;
    if (shadow != 0)
        Paint(brush, glyphs, {corner - Vec2(0, shadow), outlineEms, shadowColour.WithAlpha(shadowColour.a * fade)});
    if (outline > 0)
        Paint(brush, glyphs, {corner, outlineEms, outlineColour.WithAlpha(outlineColour.a * fade)});
    Paint(brush, glyphs, {corner, 0, colour, true});
}

} // namespace tide
