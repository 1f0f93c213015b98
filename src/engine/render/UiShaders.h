// The shaders of the interface. Each instance is one UiQuad; colours are blended as sRGB, multiplied by their alpha.
#pragma once

#include <string_view>

namespace tide::shaders {

// Makes the corners from gl_VertexID alone: 0 to 3 give (0,0), (1,0), (0,1) and (1,1), which pick
// a point of the area that the axes then carry into pixels. Pixel 0 lands at -1 in clip space and
// screenSize at 1, so y counts up from the bottom. The gradient runs from bottom at -shapeIn.y to
// top at +shapeIn.y and holds its end colours where the area reaches beyond the shape. The mask
// turns from two corners into centre and half size: (10, 20, 110, 60) becomes (60, 40, 50, 20).
constexpr std::string_view UiVertex = R"(
layout(location = 0) in vec4 axes;
layout(location = 1) in vec4 originKindPage;
layout(location = 2) in vec4 area;
layout(location = 3) in vec4 uvBox;
layout(location = 4) in vec4 shapeIn;
layout(location = 5) in vec4 styleIn;
layout(location = 6) in vec4 top;
layout(location = 7) in vec4 bottom;
layout(location = 8) in vec4 outlineIn;
layout(location = 9) in vec4 clipIn;
layout(location = 10) in vec4 maskIn;
layout(location = 11) in vec2 maskRadiusMip;

uniform vec2 screenSize;

out vec4 localUv;
out vec2 pixel;
out vec4 paint;
flat out vec4 shape, style, outlinePaint, clip, mask, extras;

void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 local = mix(area.xy, area.zw, corner);
    pixel = originKindPage.xy + axes.xy * local.x + axes.zw * local.y;
    gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);

    localUv = vec4(local, mix(uvBox.xy, uvBox.zw, corner));
    paint = mix(bottom, top, clamp(0.5 + 0.5 * local.y / shapeIn.y, 0.0, 1.0));
    shape = shapeIn;
    style = styleIn;
    outlinePaint = vec4(outlineIn.rgb, 1.0) * outlineIn.a;
    clip = clipIn;
    mask = vec4(maskIn.xy + maskIn.zw, maskIn.zw - maskIn.xy) * 0.5;
    extras = vec4(originKindPage.zw, maskRadiusMip);
}
)";

// Multiplies the paint by its alpha first, so that the later fades can scale all four channels
// alike. within() turns a signed distance into cover: 0.5 on the edge, 1 from half the softness
// inside, 0 from half the softness outside. A letter's edge lies where the texel's alpha is 0.5 -
// shape.w, so a larger shape.w thickens it. In dress(), cover - inner is the ring that the outline
// fills. A sweep of 0.25 keeps the quarter from straight up round to the right, -0.25 its mirror
// image, and 1 cuts nothing. A negative page means plain white instead of a texel.
constexpr std::string_view UiFragment = R"(
uniform highp sampler2DArray atlas;

in vec4 localUv;
in vec2 pixel;
in vec4 paint;
flat in vec4 shape;  // half size, corner radius, outline
flat in vec4 style;  // lip, gloss, softness, sweep
flat in vec4 outlinePaint, clip;
flat in vec4 mask;   // centre, half size
flat in vec4 extras; // kind, page, mask radius, mip level

out vec4 colour;

const float Rounded = 1.0, Letter = 2.0;
const vec3 LipShade = vec3(0.76, 0.78, 0.86);
const float RimWidth = 3.0; // the glint along the top of a glossy box
const float Turn = 6.2831853;

// The distance to a box with round corners: negative inside it.
float boxDistance(vec2 point, vec2 halfSize, float radius)
{
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float within(float distance, float softness)
{
    return clamp(0.5 - distance / softness, 0.0, 1.0);
}

// Gives a face its gloss, lip, outline and edge.
vec4 dress(vec4 face, vec2 point)
{
    float radius = shape.z, outline = shape.w, lip = style.x, gloss = style.y, softness = style.z;
    if (gloss > 0.0) {
        float upper = within(lip * 0.5 - point.y, softness);
        float rim = 1.0 - within(boxDistance(point + vec2(0.0, RimWidth), shape.xy, radius) + outline, softness);
        face.rgb = mix(face.rgb, vec3(face.a), min(gloss * upper * (1.0 + rim * 1.4), 1.0));
    }
    if (lip > 0.0) {
        float above = within(boxDistance(point - vec2(0.0, lip), shape.xy, radius) + outline, softness);
        face.rgb *= mix(LipShade, vec3(1.0), max(above, step(0.0, point.y)));
    }
    float distance = boxDistance(point, shape.xy, radius);
    float cover = within(distance, softness), inner = within(distance + outline, softness);
    vec4 dressed = face * inner + outlinePaint * (cover - inner);
    return softness > RimWidth ? dressed * (3.0 - 2.0 * cover) * cover : dressed;
}

float swept(vec2 point, float sweep, float softness)
{
    float turns = fract(atan(point.x * sign(sweep), point.y) / Turn);
    return within((turns - abs(sweep)) * Turn * length(point), softness);
}

void main()
{
    float kind = extras.x, page = extras.y, maskRadius = extras.z;
    vec4 texel = vec4(1.0);
    if (page >= 0.0)
        texel = textureLod(atlas, vec3(localUv.zw, page), extras.w);

    colour = vec4(paint.rgb, 1.0) * paint.a;
    colour *= kind == Letter ? vec4(within(0.5 - texel.a - shape.w, style.z)) : texel;
    if (kind == Rounded)
        colour = dress(colour, localUv.xy);
    if (abs(style.w) < 1.0)
        colour *= swept(localUv.xy, style.w, style.z);

    if (maskRadius > 0.0)
        colour *= within(boxDistance(pixel - mask.xy, mask.zw, maskRadius), 1.0);
    vec2 shown = step(clip.xy, pixel) * step(pixel, clip.zw);
    colour *= shown.x * shown.y;
}
)";

} // namespace tide::shaders
