/*
 * Finds view rays and their meeting point with a height, and tests points against quads. The quad
 * functions read the corners as a closed outline from p1 through p4 and back to p1, and work
 * through its four sides one by one.
 */
#include "framework/tools/Tool.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace tide::Tool {
namespace {

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

bool OnSameSide(Vec2 point, Vec2 reference, Vec2 lineStart, Vec2 lineEnd)
{
    const Vec2 line = lineEnd - lineStart;
    // The sign of a cross product tells the side of the line, so the product is negative only for
    // points on opposite sides. A point on the line gives 0 and passes.
    return Cross(line, point - lineStart) * Cross(line, reference - lineStart) >= 0;
}

} // namespace

Vec3 GetCameraDir(const Camera& camera, Vec2 screenPoint)
{
    if (camera.orthographic)
        return camera.Object().Forward();
    // Perspective rays all leave from the camera's position, whereas orthographic rays are
    // parallel and share its forward direction.
    return camera.ScreenToWorld({screenPoint, camera.nearPlane}) - camera.Object().Position();
}

Vec3 TruncatedLines(Vec3 origin, Vec3 direction, float goalY)
{
    // The direction needs a y other than 0. From height 10 down to 0 with a y of -2, the factor is
    // 5.
    return origin + direction * (-(origin.y - goalY) / direction.y);
}

bool IsPointInsideQuad(Vec2 point, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4)
{
    // Each side is paired with a corner that does not lie on it, which marks the inner side
    // whichever way round the corners run.
    return OnSameSide(point, p4, p2, p3) && OnSameSide(point, p1, p3, p4) && OnSameSide(point, p2, p4, p1) &&
           OnSameSide(point, p3, p1, p2);
}

Vec2 FindClosestPoint(Vec2 point, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4)
{
    Vec2 closest = GetClosestPointOnLineSegment(point, p1, p2);
    for (const auto& [start, end] : {std::pair(p2, p3), {p3, p4}, {p4, p1}}) {
        const Vec2 candidate = GetClosestPointOnLineSegment(point, start, end);
        if (glm::distance(point, candidate) < glm::distance(point, closest))
            closest = candidate;
    }
    return closest;
}

Vec2 GetClosestPointOnLineSegment(Vec2 point, Vec2 lineStart, Vec2 lineEnd)
{
    const Vec2 direction = Normalised(lineEnd - lineStart);
    // With a direction of unit length the dot product is the distance along the line, and the
    // clamp keeps it between the two ends.
    return lineStart +
           direction * glm::clamp(glm::dot(point - lineStart, direction), 0.f, glm::distance(lineStart, lineEnd));
}

} // namespace tide::Tool
