/*
 * Takes the camera's matrix apart into side planes, axes and scale, tests boxes against those
 * planes, and fits the shadow map to what the screen covers. The constructor's order matters:
 * PointAtHeight needs clipToWorld, and FitShadowMap needs the right axis, the sunlight, the map's
 * size and unitsPerPixel. The sunlight must point downwards, as several steps divide by its y.
 */
#include "engine/render/View.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace tide {
namespace {

constexpr float SunPitch = 52.f, SunYaw = 315.f; // degrees
constexpr float LowestReceiver = -4.f;           // just under the sea
constexpr float HighestReceiver = 36.f;          // what stands higher may go without shadows at the screen's edge
constexpr float ShadowFloor = -16.f, ShadowCeiling = 112.f;
constexpr float TexelsPerPixel = 1.4f;
constexpr int LargestShadowMap = 2048;
constexpr float ZoomStepsPerDoubling = 6.f; // the map's span changes in steps, to hold still during most of a pinch

int ShadowMapSide(int pixels)
{
    // 725 pixels ask for 1015 texels and get 1014; an even side puts the map's centre on a border
    // between texels.
    return std::clamp(int(float(pixels) * TexelsPerPixel), 256, LargestShadowMap) & ~1;
}

} // namespace

View::View(const Mat4& worldToClip, int width, int height)
    : worldToClip(worldToClip), width(width), height(height), sunlight(Euler({SunPitch, SunYaw, 0.f}) * Axis::Forward),
      shadowWidth(ShadowMapSide(width)), shadowHeight(ShadowMapSide(height)), clipToWorld(glm::inverse(worldToClip))
{
    const Mat4 rows = glm::transpose(worldToClip);
    // A point is on screen when -w <= x <= w, and likewise for y. Each bound, written as w + x >=
    // 0 and so on, is one plane; near and far are not tested.
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    orthographic = Vec3(rows[3]) == Vec3(0.f);
    right = glm::normalize(Vec3(rows[0]));
    up = glm::normalize(Vec3(rows[1]));
    forward = glm::normalize(Vec3(rows[2]));
    const float distanceScale = glm::dot(rows[3], Vec4(PointAtHeight({0.f, 0.f}, 0.f), 1.f));
    // An orthographic view 10 units high has w = 1 and a second row of length 0.2, so 1000 pixels
    // give 2 / (0.2 * 1000) = 0.01 units each.
    unitsPerPixel = 2.f * distanceScale / (glm::length(Vec3(rows[1])) * float(height));
    FitShadowMap();
}

bool View::SeesShadowOf(const Extent& extent) const
{
    // A box whose top is at 6 is swept until it has dropped 10 units, to the lowest receiver at
    // -4.
    return SeesSwept(extent, sunlight * (std::max(extent.max.y - LowestReceiver, 0.f) / -sunlight.y));
}

bool View::SeesSwept(const Extent& extent, const Vec3& sweep) const
{
    const Vec3 centre = extent.Centre(), half = extent.Size() * 0.5f;
    // The half size projected on the normal gives the box's reach towards the plane, and the sweep
    // counts only where it leads inwards. A box beyond a corner of the view may pass, but one that
    // is in view is not refused.
    return std::ranges::all_of(sides, [&](const Vec4& side) {
        const Vec3 normal = side;
        return glm::dot(normal, centre) + side.w + glm::dot(glm::abs(normal), half) +
                   std::max(glm::dot(normal, sweep), 0.f) >=
               0.f;
    });
}

Vec3 View::Unproject(Vec2 clip, float depth) const
{
    const Vec4 point = clipToWorld * Vec4(clip, depth, 1.f);
    return Vec3(point) / point.w;
}

Vec3 View::PointAtHeight(Vec2 clip, float level) const
{
    const Vec3 from = Unproject(clip, -1.f), to = Unproject(clip, 1.f);
    const float drop = from.y - to.y;
    // A ray that hardly descends has no useful crossing, so its far end is taken.
    return glm::mix(from, to, drop > 1e-3f ? std::clamp((from.y - level) / drop, 0.f, 1.f) : 1.f);
}

void View::FitShadowMap()
{
    const Vec3 across = glm::normalize(Vec3(right.x, 0.f, right.z));
    // Tilts a level axis until it is at right angles to the sunlight, which gives a point and its
    // shadow the same coordinate.
    const auto slide = [&](Vec3 axis) { return Vec3(axis.x, -glm::dot(axis, sunlight) / sunlight.y, axis.z); };
    const std::array axes{slide(across), slide({-across.z, 0.f, across.x})};
    const std::array texels{float(shadowWidth), float(shadowHeight)};
    const float highest = std::min(HighestReceiver, unitsPerPixel * float(height));

    Extent covered;
    for (const float level : {LowestReceiver, highest})
        for (const Vec2& corner : {Vec2(-1.f, -1.f), Vec2(1.f, -1.f), Vec2(-1.f, 1.f), Vec2(1.f, 1.f)}) {
            const Vec3 point = PointAtHeight(corner, level);
            covered.Add(Vec3(glm::dot(axes[0], point), glm::dot(axes[1], point), 0.f));
        }

    Mat4 rows(1.f);
    for (int axis = 0; axis < 2; ++axis) {
        const float needed = covered.Size()[axis] * 1.02f; // the map's rim stays empty
        // With six steps per doubling, 60 becomes 2^(36/6) = 64 and 65 becomes 2^(37/6), about
        // 71.8.
        const float span = std::exp2(std::ceil(std::log2(needed) * ZoomStepsPerDoubling) / ZoomStepsPerDoubling);
        const float texel = span / texels[axis];
        // With 1024 texels over 64 units a texel is 1/16, and a centre of 10.03 moves to 10. That
        // shift is at most half a texel, which the margin of 2% absorbs.
        rows[axis] = Vec4(axes[axis], -std::round(covered.Centre()[axis] / texel) * texel) * (2.f / span);
    }
    // Height 112 maps to -1 and height -16 to (32 + 96) / 128 = 1, so what is higher counts as
    // nearer.
    rows[2] = Vec4(0.f, -2.f, 0.f, ShadowCeiling + ShadowFloor) / (ShadowCeiling - ShadowFloor);
    worldToShadow = glm::transpose(rows);
}

} // namespace tide
