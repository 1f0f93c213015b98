/*
 * Measures a chain of Bézier segments into a table of distances, so that a distance can be turned
 * back into a segment and a parameter. SetPoints fills `marks` by adding up short arc lengths;
 * AtDistance searches that table and interpolates between two marks, and Sample evaluates the
 * curve there. Outline steps through the parameter itself instead. The table must match the
 * points, so whatever changes one has to rebuild the other.
 */
#include "engine/animation/Spline.h"

#include <algorithm>

namespace tide {
namespace {

constexpr float Tiny = 1e-5f;

Vec3 PositionAt(const SplinePoint& from, const SplinePoint& to, float t)
{
    const float s = 1 - t;
    return s * s * s * from.position + 3 * s * s * t * from.handleOut + 3 * s * t * t * to.handleIn +
           t * t * t * to.position;
}

// The derivative by t: its length is in units per whole segment of t, not a travelling speed.
Vec3 VelocityAt(const SplinePoint& from, const SplinePoint& to, float t)
{
    const float s = 1 - t;
    return 3 * s * s * (from.handleOut - from.position) + 6 * s * t * (to.handleIn - from.handleOut) +
           3 * t * t * (to.position - to.handleIn);
}

/// Two-point Gauss quadrature of the speed between two parameter values.
float ArcLength(const SplinePoint& from, const SplinePoint& to, float t0, float t1)
{
    constexpr float Node = 0.57735027f;
    const float half = (t1 - t0) / 2;
    const float middle = t0 + half;
    return half * (glm::length(VelocityAt(from, to, middle - half * Node)) +
                   glm::length(VelocityAt(from, to, middle + half * Node)));
}

// The way through the handles is as short as the chord only if both lie on it in order, so a
// handle that overshoots an end counts as a bend.
bool IsStraight(const SplinePoint& from, const SplinePoint& to)
{
    const float hull = glm::distance(from.position, from.handleOut) + glm::distance(from.handleOut, to.handleIn) +
                       glm::distance(to.handleIn, to.position);
    return hull <= glm::distance(from.position, to.position) * (1 + Tiny);
}

} // namespace

Quat SplineSample::Rotation() const
{
    return LookRotation(forward, up);
}

void Spline::SetPoints(std::span<const SplinePoint> newPoints)
{
    // Points() may be passed back in. A vector must not be assigned from its own elements, so
    // those are just measured again.
    if (newPoints.data() != points.data() || newPoints.empty())
        points.assign(newPoints.begin(), newPoints.end());
    marks.clear();
    if (points.size() < 2)
        return;

    constexpr float Step = 1.f / MarksPerSegment;
    // Summed in double, so that many short pieces lose less to rounding on a long curve.
    double length = 0;
    marks.push_back(0);
    for (size_t segment = 0; segment + 1 < points.size(); ++segment)
        for (size_t mark = 0; mark < MarksPerSegment; ++mark) {
            length += ArcLength(points[segment], points[segment + 1], float(mark) * Step, float(mark + 1) * Step);
            marks.push_back(float(length));
        }
}

SplineSample Spline::AtDistance(float distance) const
{
    if (points.empty())
        return {};
    if (points.size() == 1)
        return {.position = points[0].position, .up = points[0].normal, .size = points[0].size};
    // Written as a negation so that NaN lands on the start too.
    if (!(distance > 0))
        return Sample(0, 0);
    if (distance >= Length())
        return Sample(points.size() - 2, 1);

    // The distance now lies inside the table, so a later mark exists and the two marks differ,
    // which keeps the division from zero. With marks at 0, 0.5 and 1, a distance of 0.75 finds
    // mark 1, `within` 0.5 and t = 1.5 / 16.
    const size_t mark = size_t(std::ranges::upper_bound(marks, distance) - marks.begin()) - 1;
    const float within = (distance - marks[mark]) / (marks[mark + 1] - marks[mark]);
    return Sample(mark / MarksPerSegment, (float(mark % MarksPerSegment) + within) / MarksPerSegment);
}

std::vector<SplineSample> Spline::Outline(int stepsPerBend) const
{
    if (points.empty())
        return {};
    // A segment adds its steps but not its start, where the line already stands: a line, an arc
    // and a line at 8 steps give 1 + 1 + 8 + 1 = 11 samples.
    std::vector<SplineSample> line{AtDistance(0)};
    for (size_t segment = 0; segment + 1 < points.size(); ++segment) {
        const int steps = IsStraight(points[segment], points[segment + 1]) ? 1 : stepsPerBend;
        for (int step = 1; step <= steps; ++step)
            line.push_back(Sample(segment, float(step) / float(steps)));
    }
    return line;
}

SplineSample Spline::Sample(size_t segment, float t) const
{
    const SplinePoint& from = points[segment];
    const SplinePoint& to = points[segment + 1];
    SplineSample sample{.position = PositionAt(from, to, t),
                        .up = glm::mix(from.normal, to.normal, t),
                        .size = glm::mix(from.size, to.size, t)};

    // A handle that lies on its point stops the curve there; the chord still says where it is going.
    for (const Vec3& heading : {VelocityAt(from, to, t), to.position - from.position})
        if (const float length = glm::length(heading); length > Tiny) {
            // If the chord is too short as well, `forward` keeps its default.
            sample.forward = heading / length;
            break;
        }
    return sample;
}

} // namespace tide
