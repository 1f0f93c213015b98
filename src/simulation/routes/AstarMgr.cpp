/*
 * Runs the forklifts' path searches one after another and hands out the slots they drive to. A
 * request goes onto the `CallbackS` stack and starts at once if nothing is in flight; each
 * completion answers its own request and then starts the next. A change of the world on screen
 * scans the ground again and rebuilds the four slot lists. `Init` has to come first, as it sets
 * the finder that both searches and scans use.
 */
#include "simulation/routes/AstarMgr.h"

#include "engine/navigation/PathFinder.h"
#include "engine/scene/SceneObject.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/Hooks.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {

void AstarMgr::Init()
{
    const SceneObject& range = ToolMgr::CreatPrefab("Astar/AStarRange");
    finder = &range.Require<PathFinder>();
    finder->smoother = {.maxSegmentLength = Scale, .iterations = 3};
    for (const SceneObject* point : range.At("FloorPos").Children())
        FloorPos.push_back(point->Position());

    // Before any factory exists, so that the slots are new by the time the forklifts start again.
    Send::RegisterMsg(SendType::WorldChangeOver, this, &AstarMgr::OnWorldChangeOver);
}

void AstarMgr::FinPath_AddDelay(Vec3 start, Vec3 end, PathCallback callback, std::function<void()> onFailure)
{
    CallbackS.push_back({start, end, std::move(callback), std::move(onFailure)});
    if (!inFlight)
        StartNextSearch();
}

void AstarMgr::StartNextSearch()
{
    inFlight = std::move(CallbackS.back());
    CallbackS.pop_back();
    finder->StartPath(inFlight->StartPos, inFlight->GoalPos,
                      [this](const PathResult& result) { OnPathComplete(result); });
}

void AstarMgr::OnPathComplete(const PathResult& result)
{
    // Whatever goes wrong with one request must not hold back the others.
    Guarded([&, &mission = *inFlight] {
        if (!result.error)
            return mission.CallBack(result.points);
        Log::Error("No path from ({}, {}) to ({}, {})", mission.StartPos.x, mission.StartPos.z, mission.GoalPos.x,
                   mission.GoalPos.z);
        // The handler is optional, and calling an empty `std::function` would throw.
        if (mission.OnFailure)
            mission.OnFailure();
    });

    // Cleared only after the callback has run. A request made inside the callback therefore joins
    // the stack and does not overwrite the mission still in use; the check below then starts it.
    inFlight.reset();
    if (!CallbackS.empty())
        StartNextSearch();
}

std::vector<SplinePoint> AstarMgr::GetPath(std::span<const Vec3> points)
{
    const std::size_t count = points.size();
    if (count < 2)
        return {SplinePoint{}};

    // Builds a node at `point` whose handle lies a third of `Scale` behind it, against the
    // direction of `leg`. The two indices differ for a last point, which has no leg of its own.
    // For points at x = 0 and x = 10, the handles lie at about -3.33 and 6.67.
    const auto along = [&](std::size_t point, std::size_t leg) {
        constexpr float HandleLength = Scale / 3;
        const Vec3 direction = Normalised(points[leg + 1] - points[leg]);
        return SplinePoint::Smooth(points[point], points[point] - HandleLength * direction);
    };
    if (count == 2)
        return {along(0, 0), along(1, 0)};

    // The point before the last is no node: it becomes the last node's handle.
    std::vector<SplinePoint> nodes;
    // Four points give three nodes: the first two from this loop, then the fourth with the third
    // as its handle.
    for (std::size_t point = 0; point < count - 2; ++point)
        nodes.push_back(along(point, point));
    nodes.push_back(SplinePoint::Smooth(points[count - 1], points[count - 2]));
    return nodes;
}

AstarMgr::TruckSlot AstarMgr::GetCarPos(const FactoryInfo& factoryInfo)
{
    constexpr int ForkliftsForOneSide = 4;
    // With four forklifts or fewer the left is chosen even when it is full, and `RandomGet` then
    // shares one of its slots.
    const bool isLeft = !BigCarPos.isFull() || factoryInfo.Lv(LVProfitType::PackCarNum) <= ForkliftsForOneSide;
    return {&(isLeft ? BigCarPos : BigCarPos_2).RandomGet(), isLeft};
}

void AstarMgr::GiveBackBigCarPos(const SceneObject* slot)
{
    if (!BigCarPos.GiveBack(slot))
        BigCarPos_2.GiveBack(slot);
}

void AstarMgr::OnWorldChangeOver()
{
    constexpr float ObstaclesShownFor = 1; // seconds
    const SceneObject* scene = SimulationHooks::Instance().sceneOnScreen();
    if (!scene)
        return;

    const int factoryID = FactoryMgr::Instance().CurFactoryID();
    SimulationHooks::Instance().showObstacles(factoryID, true);
    finder->Scan();
    // The ID is captured by value, so the same factory's obstacles are hidden even if another is
    // current by then.
    ToolMgr::DelayCallBack([factoryID] { SimulationHooks::Instance().showObstacles(factoryID, false); },
                           ObstaclesShownFor);

    // New lists start with every slot free, whatever was taken before.
    BigCarPos = loadingPosDestributor(scene->At("CarLoaingPos"));
    BigCarPos_2 = loadingPosDestributor(scene->At("CarLoaingPos_2"));
    OrderPos_1 = loadingPosDestributor(scene->At("OrderPos_1"));
    OrderPos_2 = loadingPosDestributor(scene->At("OrderPos_2"));
}

} // namespace tide
