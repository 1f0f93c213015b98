// The GLSL of the mesh stages. A face has one colour in the sun and one in the shade, so all lighting is done per
// vertex and a fragment only has to look into the shadow map.
#pragma once

#include <string_view>

namespace tide::shaders {

// The matrix takes up locations 3 to 6, one for each column, which is why the tint is at 7.
// Batched vertices are already in world space and come with an identity placement, so the same
// programs serve both kinds of draw.
constexpr std::string_view MeshInputs = R"(
layout(location = 0) in vec4 positionAndDistance;
layout(location = 1) in vec4 normalAndMaterial;
layout(location = 2) in vec4 colour;
layout(location = 3) in mat4 placement;
layout(location = 7) in vec4 tint;
layout(location = 8) in float scroll;
uniform mat4 worldToShadow;

vec4 World() { return placement * vec4(positionAndDistance.xyz, 1.0); }
)";

// Goes after MeshInputs, which declares the matrix and World().
constexpr std::string_view ShadowVertex = "void main() { gl_Position = worldToShadow * World(); }";
// Only depth is wanted, and that is written without any output from here.
constexpr std::string_view ShadowFragment = "void main() {}";

// The cross products give the normal matrix without an inverse; a negative determinant, from a
// mirrored placement, flips the normal back, and 1e-20 avoids dividing by zero. There is no
// division by w for the shadow point, so worldToShadow must be orthographic. The bias moves the
// point towards the sun, or surfaces would shade themselves. Puff and Glow get equal colours for
// sun and shade, so shadows do not show on them. Material is compared as a plain number and must
// not arrive normalised. Encoding turns a light of 0.5 into a factor of about 0.73.
constexpr std::string_view SurfaceVertex = R"(
uniform mat4 worldToClip;
uniform vec3 sunlight;
flat out vec4 paint;
flat out vec3 inSun, inShade;
out vec3 shadowPoint;
out vec2 ground;
out float reach;

// Linear colours, times their strength.
const vec3 Sky = 0.73 * vec3(0.672, 0.761, 1.0);    // #D6E2FF
const vec3 Bounce = 0.73 * vec3(0.896, 0.839, 1.0); // #F3ECFF
const vec3 Sun = 0.64 * vec3(1.0, 0.863, 0.565);    // #FFEFC6
const float Glow = 2.0, Puff = 3.0, Belt = 4.0;     // values of Material
const float ShadowBias = 0.0005;                    // of the map's depth

// As a factor for sRGB paint.
vec3 Encode(vec3 light) { return pow(light, vec3(1.0 / 2.2)); }

void main()
{
    vec4 world = World();
    gl_Position = worldToClip * world;
    shadowPoint = (worldToShadow * world).xyz * 0.5 + vec3(0.5, 0.5, 0.5 - ShadowBias);
    ground = world.xz;
    paint = colour * tint;
    float material = normalAndMaterial.w;
    reach = positionAndDistance.w - (material == Belt ? scroll : 0.0);

    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 normal = cofactors * normalAndMaterial.xyz;
    normal *= (dot(x, cofactors[0]) < 0.0 ? -1.0 : 1.0) * inversesqrt(dot(normal, normal) + 1e-20);

    vec3 ambient = mix(Bounce, Sky, 0.5 + 0.5 * normal.y);
    vec3 full = ambient + Sun * max(dot(normal, -sunlight), 0.0);
    if (material == Puff)
        ambient = full = full * 0.8 + 0.3;
    if (material == Glow)
        ambient = full = vec3(1.0);
    inSun = Encode(full);
    inShade = Encode(ambient);
}
)";

/// Goes before a function Surface(), which gives the paint at the fragment.
constexpr std::string_view SurfaceInputs = R"(
uniform sampler2DShadow shadowMap;
uniform vec2 shadowTexel;
uniform vec3 shoreColour;
uniform float time, unitsPerPixel;
flat in vec4 paint;
flat in vec3 inSun, inShade;
in vec3 shadowPoint;
in vec2 ground;
in float reach;
out vec4 fragment;

const vec3 FoamColour = vec3(0.96, 1.0, 1.0);

// Two parabolas in place of a sine, at a fraction of its cost without a graphics chip.
float Wave(float angle)
{
    float phase = fract(angle * 0.15915494) - 0.5;
    return phase * (16.0 * abs(phase) - 8.0);
}

// 1 where `value` is positive, with an edge one pixel wide if it changes by `slope` per unit.
float Edge(float value, float slope) { return clamp(0.5 + value / (slope * unitsPerPixel), 0.0, 1.0); }

// The ground in the screen's axes, so that ripples lie level.
vec2 Ripples() { return vec2(ground.x * 0.87 - ground.y * 0.5, -ground.y * 0.87 - ground.x * 0.5); }

float Glints(vec2 p)
{
    return Wave(p.x * 0.43 + 2.0 * Wave(p.y * 0.19 + time * 0.3)) * Wave(p.y * 1.15 + 1.2 * Wave(p.x * 0.5 + time)) *
           Wave(p.x * 0.13 + p.y * 0.23 + time * 0.7);
}

// A lapping band up to `shore` = 2.4 and a broken line beyond it.
float Surf(float shore, float slope)
{
    shore += 0.5 * (Wave(ground.x * 0.55 + time * 1.1) + Wave(ground.x * 0.21 - ground.y * 0.6 - time * 0.8));
    float dashes = 0.36 * clamp(0.9 + 2.0 * Wave(ground.x * 0.23 - ground.y * 0.19 + time * 0.4), -1.0, 1.0);
    float line = dashes - abs(shore - 5.2 - 0.5 * Wave(time * 0.9));
    return max(Edge(2.4 - shore, slope), 0.55 * Edge(line, slope));
}
)";

// Goes after the stage's Surface(), which GLSL needs declared before the call. The two lookups lie
// on opposite sides of the point, less than half a texel away each way, to soften the shadow's
// edge: one lit and one dark give 0.5, halfway between the two colours. Alpha is left as Surface()
// gave it.
constexpr std::string_view SurfaceMain = R"(
void main()
{
    vec3 across = vec3(shadowTexel * vec2(0.45, 0.35), 0.0);
    float sun = 0.5 * (texture(shadowMap, shadowPoint + across) + texture(shadowMap, shadowPoint - across));
    vec4 surface = Surface();
    fragment = vec4(surface.rgb * mix(inShade, inSun, sun), surface.a);
}
)";

// Passes on the paint's alpha, where the belt, shallows and sea surfaces write 1.
constexpr std::string_view PaintSurface = "vec4 Surface() { return paint; }";

// Ribs are centred on reach 1, 3, 5 and so on, each from 0.25 before to 0.25 after. Renderer wraps
// the scroll at Mesh::BeltPitch, so that must be a whole number of Pitch or the ribs would jump.
constexpr std::string_view BeltSurface = R"(
vec4 Surface()
{
    const float Pitch = 2.0, Rib = 0.5;
    float rib = Edge(0.5 * Rib - Pitch * abs(fract(reach / Pitch) - 0.5), 1.2);
    return vec4(paint.rgb + 0.125 * rib, 1.0);
}
)";

// Wave stays within -1 and 1, so a product of three passes 0.84 only where all are near a peak,
// which keeps the glints small and rare. Factors of `time` must be multiples of 0.05, here and in
// the other surfaces, to fit the period at which Renderer wraps it.
constexpr std::string_view ShallowsSurface = R"(
vec4 Surface()
{
    vec2 p = Ripples();
    float dapple = Wave(p.x * 0.7 + 1.7 * Wave(p.y * 0.6 + time * 0.6)) * Wave(p.y * 1.1 + time * 0.9);
    float light = 0.13 * Edge(dapple - 0.3, 1.2) + 0.6 * Edge(Glints(p) - 0.84, 0.6);
    return vec4(mix(paint.rgb, vec3(0.85, 1.0, 1.0), light), 1.0);
}
)";

// `reach` grows away from the shore: the colour goes from shoreColour to the paint over 62 units,
// and the swell shifts that border to and fro. High swell lowers the depth by up to 26 percent,
// which makes crests paler. A depth of 0.5 ends as 0.5 * 0.85 = 0.425. Foam is mixed in last, so
// it covers both colours.
constexpr std::string_view SeaSurface = R"(
vec4 Surface()
{
    vec2 p = Ripples();
    float swell = Wave(p.x * 0.17 + 1.7 * Wave(p.y * 0.21 + time * 0.25)) *
                      Wave(p.y * 0.36 + 1.5 * Wave(p.x * 0.09 + 1.0) + time * 0.45) +
                  0.45 * Wave(p.x * 0.047 + p.y * 0.11 + time * 0.15);
    float depth = smoothstep(0.0, 62.0, reach + swell * 3.0) * (1.0 - 0.26 * Edge(swell - 0.42, 0.5));
    depth *= 0.7 + 0.3 * depth; // as if the two colours were mixed in linear light
    float foam = max(Surf(reach, 1.3), 0.65 * Edge(min(Glints(p) - 0.88, swell - 0.25), 0.5));
    return vec4(mix(mix(shoreColour, paint.rgb, depth), FoamColour, foam), 1.0);
}
)";

// Surf's band ends at 2.4 on average, so the factor puts its edge about 1 unit of reach out, and
// the broken line near 2.2. Only alpha changes, so the water beneath shows between them.
constexpr std::string_view FoamSurface = R"(
vec4 Surface() { return vec4(paint.rgb, paint.a * Surf(reach * 2.4, 2.0)); }
)";

} // namespace tide::shaders
