/*
 * Flattens the shown canvases into one list of quads, back to front. DrawTree goes down each tree
 * with a Brush passed by value, so fading, scaling and clipping reach an object's descendants but
 * not its siblings. Graphics hand their quads to Brush::Add, which crops them, moves them to
 * pixels and drops those out of sight.
 */
#include "engine/ui/DrawList.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiStage.h"

#include <algorithm>

namespace tide {
namespace {

void Clip(Brush& brush, const UiRect& rect)
{
    const Graphic* graphic = rect.parts.graphic;
    const float border = graphic ? graphic->outline : 0;
    // Children stay within the outline, and the clip is the upright pixel box around what is left.
    const Box inside = brush.place.Bounds(rect.LocalBox().Grown(-border));
    if (graphic && graphic->CornerRadius() > border) {
        const Vec2 half = inside.Size() / 2.f;
        brush.mask = inside;
        // Dividing by Pixel() turns units into pixels: a radius of 20 with a border of 4, at 0.5
        // units to a pixel, gives 32.
        brush.maskRadius = std::min({(graphic->CornerRadius() - border) / brush.Pixel(), half.x, half.y});
        brush.clip = brush.clip.Overlap(inside.Grown(1)); // the mask makes the edge
    } else {
        brush.clip = brush.clip.Overlap(inside);
    }
}

void DrawTree(const SceneObject& object, const UiRect* rect, Brush brush)
{
    if (rect) {
        const UiRect::Parts& parts = rect->parts;
        if (parts.group)
            brush.tint.a *= std::clamp(parts.group->alpha, 0.f, 1.f);
        if (parts.control) {
            const float scale = parts.control->DrawnScale();
            // The shift keeps the centre still: at scale 0.93 a centre at x = 100 lands on 93 + 7
            // = 100.
            brush.place = brush.place * Placement{{scale, 0}, {0, scale}, rect->LocalBox().Centre() * (1 - scale)};
        }
        if (brush.tint.a <= 0 || !HasArea(brush.place))
            return;
        if (parts.graphic) {
            // The control's tint goes on a copy, since it colours this object's graphic and not
            // the children.
            Brush own = brush;
            if (parts.control)
                own.tint = own.tint * parts.control->DrawnTint();
            parts.graphic->Draw(own);
        }
        if (rect->clipsChildren)
            Clip(brush, *rect);
        if (brush.clip.IsEmpty())
            return;
    }

    // Each child starts from this saved place; building on `brush.place` would add up the
    // siblings' offsets.
    const Placement place = brush.place;
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive())
            continue;
        const UiRect* childRect = child->Get<UiRect>();
        if (childRect && childRect->parts.canvas)
            continue; // drawn in its own turn
        brush.place = place * InParent(*child);
        DrawTree(*child, childRect, brush);
    }
}

} // namespace

void Brush::Add(UiQuad quad, const Box& crop) const
{
    const Box whole = quad.area;
    // The area is measured from the quad's origin and the crop from the object's, hence the shift.
    // It holds for quads whose own axes are neither scaled nor turned.
    quad.area = whole.Overlap(crop.Moved(-quad.place.origin));
    quad.place = place * quad.place;
    if (quad.area.IsEmpty() || quad.place.Bounds(quad.area).Overlap(clip).IsEmpty())
        return;

    // Measured against the uncropped area, so a crop cuts the picture instead of squeezing it:
    // keeping the left half of a quad keeps uv 0 to 0.5 across.
    const auto uvAt = [&](Vec2 point) { return quad.uv.PointAt((point - whole.min) / whole.Size()); };
    quad.uv = {uvAt(quad.area.min), uvAt(quad.area.max)};
    quad.top = quad.top * tint;
    quad.bottom = quad.bottom * tint;
    quad.outlineColour.a *= tint.a;
    quad.clip = clip;
    quad.mask = mask;
    quad.maskRadius = maskRadius;
    quads->push_back(quad);
}

void CollectUiQuads(std::vector<UiQuad>& quads)
{
    quads.clear();
    const Box screen{Vec2(0), Screen::Size()};
    for (const UiStage::Sheet& sheet : UiStage::Instance().BackToFront()) {
        const Brush brush{.quads = &quads, .place = sheet.place, .clip = screen, .mask = screen};
        DrawTree(sheet.canvas->Object(), &sheet.canvas->Rect(), brush);
    }
}

} // namespace tide
