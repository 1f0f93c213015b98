/*
 * Hands out each factory's routes, building them from pooled scene objects on the first request
 * and finding them in the map after that. `Init` has to run before `GetLine`, since it creates the
 * parent given to the pool.
 */
#include "simulation/routes/LineMgr.h"

#include "engine/core/Format.h"
#include "framework/pools/ObjectPool.h"
#include "framework/tables/FactoryRows.h"

namespace tide {

Line::Line(SceneObject& routes)
    : line(routes), CycleLine(routes.At("CycleLine")), InqueueLine(routes.At("WaitingLine")),
      MaterialLine(routes.At("MaterialLine")), ProductBaseLine(routes.At("ProductBaseLine")),
      MaterialLine2(routes.At("MaterialLine2")), UploadPos(InqueueLine.EndPoint())
{
    // The order of the children is the index: child 3 is the right side of collector 1. A deque
    // can grow without moving its elements, which MoveHelp, having no copy or move, requires.
    for (const SceneObject* side : routes.At("MissionLine").Children()) {
        GoCollectLines.emplace_back(side->At("Into"));
        OutCollectLines.emplace_back(side->At("Out"));
    }
    for (const SceneObject* route : routes.At("ProductLine").Children())
        ProductLines.emplace_back(*route);
    for (const SceneObject* route : routes.At("CollectLine").Children())
        CollectLines.emplace_back(*route);
}

void LineMgr::Init()
{
    LineParent = &SceneObject::Create("LineParent");
    const SceneObject& shared = TakeRoutes("Line_base");
    AirPlaneComeLine.emplace(shared.At("AirplaneOut"));
    AirPlaneOutLine.emplace(shared.At("AirplaneBack"));
}

Line& LineMgr::GetLine(int FactoryID)
{
    if (Line* known = lines.Find(FactoryID))
        return *known;
    SceneObject& routes = TakeRoutes(Format("Line_{0}", RefLine::Require(FactoryID).LineIndex));
    // Builds the Line in place, because its routes cannot be copied.
    return lines.try_emplace(FactoryID, routes).first->second;
}

SceneObject& LineMgr::TakeRoutes(std::string_view name)
{
    return ObjectPool::Instance().Get("Line", name, LineParent, /*isResetPos=*/false);
}

} // namespace tide
