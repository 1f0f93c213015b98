// What the passes need to know of the camera and the sun for one frame.
#pragma once

#include "engine/geometry/Mesh.h"

namespace tide {

class View {
public:
    View(const Mat4& worldToClip, int width, int height);

    bool Sees(const Extent& extent) const { return SeesSwept(extent, Vec3(0.f)); }
    /// Whether the shadow of something within `extent` can fall on anything in view.
    bool SeesShadowOf(const Extent& extent) const;

    Mat4 worldToClip;
    int width, height; ///< pixels
    Vec3 forward;      ///< of the ray through the middle of the screen
    Vec3 right, up;    ///< the screen's axes in the world
    bool orthographic;
    float unitsPerPixel; ///< on the ground in the middle of the screen
    Vec3 sunlight;       ///< the direction in which it travels

    /// Slides points along the sunlight onto the ground, into the clip space of the shadow map; depth is height.
    /// The map is square to the screen, so that few texels are wasted, and moves in whole texels, so that edges do
    /// not crawl.
    Mat4 worldToShadow;
    int shadowWidth, shadowHeight; ///< texels

private:
    bool SeesSwept(const Extent& extent, const Vec3& sweep) const;
    /// Where the ray through a point of clip space comes down to `level`, or ends.
    Vec3 PointAtHeight(Vec2 clip, float level) const;
    Vec3 Unproject(Vec2 clip, float depth) const;
    void FitShadowMap();

    Mat4 clipToWorld;
    std::array<Vec4, 4> sides; ///< planes that face inwards
};

} // namespace tide
