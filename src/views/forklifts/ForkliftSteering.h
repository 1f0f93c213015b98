// Turns a forklift's place on its path into a believable pose. The paths take no notice of which way a forklift faces
// or of each other, so it backs out of its stops, backs into its parking spot, and swerves round its neighbours.
#pragma once

#include "engine/core/Math.h"

namespace tide {

class SceneObject;
class Spline;

class ForkliftSteering {
public:
    /// For a model that has just been put in its place, perhaps in the middle of a leg.
    void Reset() { *this = {}; }
    /// The next leg starts from the pose that the model has now.
    void Depart(const SceneObject& model);
    /// To be called before Follow, for every other forklift.
    void GiveWay(const SceneObject& model, Vec3 other);
    /// Poses the model at `distance` along `path`. With a `parkingSpot`, it ends the path facing as that does.
    void Follow(SceneObject& model, const Spline& path, float distance, const SceneObject* parkingSpot);

private:
    /// Where the forklift is at that distance, if nobody is in its way.
    Vec3 Course(const Spline& path, float distance) const;
    Quat Heading(const Spline& path, float distance) const;

    bool hasDeparted = false;
    Vec3 departurePosition{0};
    Quat departureHeading{1, 0, 0, 0};
    Vec3 swerve{0}; // off the path
};

} // namespace tide
