// Finds ways between the obstacles of the scene.
#pragma once

#include "engine/navigation/PathSmoother.h"
#include "engine/physics/Volume.h"

#include <functional>

namespace tide {

/// Blocks the grid if it is shown during a scan.
class Obstacle final : public Volume {
public:
    void OnShow() override;
    void OnHide() override;

private:
    RosterSlot slot;
};

struct PathResult {
    bool error = false;       // there is no way
    std::vector<Vec3> points; // smoothed, from the start to the goal
};

/// The tag `pathGrid`. The grid lies in world space, and is all free until the first scan.
class PathFinder final : public Component {
public:
    using Callback = std::function<void(const PathResult&)>;

    PathSmoother smoother;

    /// Rebuilds the grid from the obstacles that are shown now.
    void Scan();
    /// Answers at this component's next update, never from within the call.
    void StartPath(Vec3 start, Vec3 goal, Callback onComplete);

    const PathGrid& Grid() const { return grid; }

    void Read(const Element& element);
    void OnUpdate() override;

private:
    struct Request {
        Vec3 start, goal;
        Callback onComplete;
    };

    PathGrid grid;
    float clearance = 0;
    std::vector<Request> requests;
};

} // namespace tide
