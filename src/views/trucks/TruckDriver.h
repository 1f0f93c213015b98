// Keeps a garbage truck out of the way of the big trucks. The simulation takes no notice of them, so only the model
// on screen stops short of the sales road; it falls behind its true place, and catches up once the road is clear.
#pragma once

#include "engine/core/Math.h"

namespace tide {

class CarInfo;
class FactoryView;
class MoveHelp;
class SceneObject;
struct SplineSample;

class TruckDriver {
public:
    /// For a model that has just been put in its true place.
    void Reset() { *this = {}; }
    /// Poses the model of a truck that is under way.
    void Drive(SceneObject& model, const CarInfo& truck, const FactoryView& scene);

private:
    SplineSample PlaceAt(float distance) const;
    static bool MustStop(const SceneObject& model, const SplineSample& next, const FactoryView& scene);

    const MoveHelp* route = nullptr;
    const MoveHelp* lastRoute = nullptr;
    float shownAt = 0; // distance along the route; negative while still on the last one
    float lag = 0;     // units behind the true place
};

} // namespace tide
