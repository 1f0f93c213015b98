// The path service of the forklifts on screen: one search at a time, and the loading slots that the searches lead to.
#pragma once

#include "engine/animation/Spline.h"
#include "engine/core/Singleton.h"
#include "simulation/routes/LoadingSlots.h"

#include <functional>
#include <optional>

namespace tide {

class FactoryInfo;
class PathFinder;
struct PathResult;

class AstarMgr : public Singleton<AstarMgr> {
public:
    static constexpr float Scale = 10; // the longest stretch between two points of a path

    using PathCallback = std::function<void(std::span<const Vec3> points)>;

    struct TruckSlot {
        const SceneObject* slot;
        bool isLeft;
    };

    void Init();

    /// Asks for a path, which comes in a later frame. Waiting requests are served newest first. A search that finds
    /// no way is logged and calls `onFailure` instead.
    void FinPath_AddDelay(Vec3 start, Vec3 end, PathCallback callback, std::function<void()> onFailure = {});
    /// The control points of a smooth curve through a path's points.
    static std::vector<SplinePoint> GetPath(std::span<const Vec3> points);

    /// Takes a slot at the sales truck. Its right side opens with the fifth forklift, and only when the left is full.
    TruckSlot GetCarPos(const FactoryInfo& factoryInfo);
    void GiveBackBigCarPos(const SceneObject* slot);
    loadingPosDestributor& OrderPos(bool isLeft) { return isLeft ? OrderPos_1 : OrderPos_2; }

    std::vector<Vec3> FloorPos; ///< where a forklift loads, by floor index

private:
    struct Mission {
        Vec3 StartPos;
        Vec3 GoalPos;
        PathCallback CallBack;
        std::function<void()> OnFailure;
    };

    void StartNextSearch();
    void OnPathComplete(const PathResult& result);
    void OnWorldChangeOver();

    PathFinder* finder = nullptr;
    std::optional<Mission> inFlight;
    std::vector<Mission> CallbackS; // newest last
    loadingPosDestributor BigCarPos;
    loadingPosDestributor BigCarPos_2;
    loadingPosDestributor OrderPos_1;
    loadingPosDestributor OrderPos_2;
};

} // namespace tide
