// One route of the scene: its length for the model, and the placing of objects along it for the views.
#pragma once

#include "engine/animation/Spline.h"
#include "engine/core/Handle.h"

namespace tide {

class SceneObject;

/// A new route is ready two frame times after it was made. A placement asked for before that is made once it is.
class MoveHelp : public Tracked {
public:
    /// `route` carries a `spline`, and must outlive this.
    explicit MoveHelp(const SceneObject& route);
    MoveHelp(const MoveHelp&) = delete;

    bool HasInit() const { return hasInit; }
    Vec3 StartPoint() const { return spline.AtDistance(0).position; }
    Vec3 EndPoint() const { return spline.AtDistance(Lenght).position; }

    // A process runs from 0 to 1. Anything beyond either end of the route gives that end.
    SplineSample EvaluateByProcess(float process) const { return spline.AtPercent(process); }
    SplineSample EvaluateByDistance(float distance) const { return spline.AtDistance(distance); }
    /// Sets the world position and rotation, and with `SetSize` the scale too.
    void SetByDistance(SceneObject& OpeTr, float distance, bool SetSize = false);
    void SetByProcess(SceneObject& OpeTr, float process, bool SetSize = false)
    {
        SetByDistance(OpeTr, process * Lenght, SetSize);
    }

    const Spline& spline;
    const float Lenght;

private:
    bool hasInit = false;
};

} // namespace tide
