// The interface of one frame as a list of quads, back to front, for the renderer to draw in one call.
#pragma once

#include "engine/core/Colour.h"
#include "engine/ui/Box.h"

#include <cmath>
#include <vector>

namespace tide {

class Picture;

/// Laid out as the vertex shader reads it, four floats at a time. Lengths are in the quad's own units unless noted.
struct UiQuad {
    static constexpr float Plain = 0, Rounded = 1, Letter = 2; // the kinds

    Placement place; // to pixels; the origin is the centre of the shape
    float kind = Plain;
    float page = -1; // of the atlas, set by the renderer; negative without a picture

    Box area;               // the part that is drawn
    Box uv{{0, 1}, {1, 0}}; // of the picture, at the area's corners; the top row is at 0

    Vec2 halfSize{1}; // of the shape
    float radius = 0;
    float outline = 0; // Letter: how far it is fattened, in values of its distance field

    float lip = 0;
    float gloss = 0;
    float softness = 0; // width of the edge; Letter: in values of its distance field
    float sweep = 1;    // turns from the top that are drawn; negative for anticlockwise

    Colour top, bottom, outlineColour;

    Box clip; // pixels
    Box mask; // pixels; a second clip, with round corners

    float maskRadius = 0; // pixels
    float mipLevel = 0;   // set by the renderer
    const Picture* picture = nullptr;
};

/// Adds the quads of one object: it knows where the object is, and what fades and clips it.
class Brush {
public:
    std::vector<UiQuad>* quads = nullptr;
    Placement place; // from the object's space to pixels
    Colour tint{1, 1, 1, 1};
    Box clip, mask;
    float maskRadius = 0;

    /// The width of a pixel in the object's space.
    float Pixel() const { return 1 / std::sqrt(std::abs(place.Area())); }

    /// Adds the part of `quad` within `crop`. Both the quad's origin and `crop` are in the object's space.
    void Add(UiQuad quad, const Box& crop) const;
};

/// Replaces the list's content with every shown canvas.
void CollectUiQuads(std::vector<UiQuad>& quads);

} // namespace tide
