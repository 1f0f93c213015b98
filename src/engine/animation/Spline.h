// A curve of cubic Bézier segments that is measured once and then travelled at constant speed.
#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace tide {

/// A control point. The handles are positions, not offsets.
struct SplinePoint {
    Vec3 position{0};
    Vec3 handleIn{0};  // shapes the segment that arrives here
    Vec3 handleOut{0}; // shapes the segment that leaves
    Vec3 normal{0, 1, 0};
    float size = 1;

    /// A point without a kink: the second handle mirrors the first through the position.
    static SplinePoint Smooth(Vec3 position, Vec3 handleIn) { return {position, handleIn, 2.f * position - handleIn}; }
};

/// A place on a spline.
struct SplineSample {
    Vec3 position{0};
    Vec3 forward{0, 0, 1}; // unit direction of travel
    Vec3 up{0, 1, 0};
    float size = 1;

    /// Turns +z into the direction of travel.
    Quat Rotation() const;
};

class Spline {
public:
    Spline() = default;
    explicit Spline(std::span<const SplinePoint> points) { SetPoints(points); }

    /// Replaces the control points and measures the curve again, reusing its memory.
    void SetPoints(std::span<const SplinePoint> points);
    std::span<const SplinePoint> Points() const { return points; }

    float Length() const { return marks.empty() ? 0 : marks.back(); }

    /// The place `distance` units from the start. Distances beyond either end give that end.
    SplineSample AtDistance(float distance) const;
    /// The place at a share (0 to 1) of the length.
    SplineSample AtPercent(float percent) const { return AtDistance(percent * Length()); }

    /// The curve as a line of samples: one step for a straight segment, `stepsPerBend` for a curved one.
    std::vector<SplineSample> Outline(int stepsPerBend = 8) const;

private:
    static constexpr size_t MarksPerSegment = 16;

    SplineSample Sample(size_t segment, float t) const;

    std::vector<SplinePoint> points;
    std::vector<float> marks; // distance from the start at even steps of each segment's parameter
};

} // namespace tide
