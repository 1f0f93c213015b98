// The routes that everything but the forklifts follows. Each factory has a set of its own, on screen or not.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Singleton.h"
#include "simulation/routes/MoveHelp.h"

#include <deque>
#include <optional>

namespace tide {

/// The routes of one factory.
struct Line {
    explicit Line(SceneObject& routes);

    SceneObject& line;
    MoveHelp CycleLine;       ///< the trucks' loop
    MoveHelp InqueueLine;     ///< the trucks' waiting lane
    MoveHelp MaterialLine;    ///< from the garbage pool to the basket feeder
    MoveHelp ProductBaseLine; ///< the floors' belt
    MoveHelp MaterialLine2;   ///< the lift conveyor
    // To and from a collector, at 2 x its index, plus 1 for its right side.
    std::deque<MoveHelp> GoCollectLines;
    std::deque<MoveHelp> OutCollectLines;
    std::deque<MoveHelp> ProductLines; ///< by floor index
    std::deque<MoveHelp> CollectLines; ///< by collector index
    Vec3 UploadPos;                    ///< where a truck stands to be unloaded
};

class LineMgr : public Singleton<LineMgr> {
public:
    void Init();

    /// Made on first request. Throws for a factory that the line table lacks.
    Line& GetLine(int FactoryID);

    // The helicopter's routes, which all factories share. Mind the names: "Come" leaves the pad and "Out" leads to it.
    std::optional<MoveHelp> AirPlaneComeLine;
    std::optional<MoveHelp> AirPlaneOutLine;

private:
    SceneObject& TakeRoutes(std::string_view name);

    SceneObject* LineParent = nullptr;
    OrderedMap<int, Line> lines;
};

} // namespace tide
