// The one or two big sales trucks at the loading bay. Messages alone move them: each delivery adds a layer of boxes,
// a full truck makes way for an empty one, and all stay away while an order runs.
#pragma once

#include "views/common/PooledModel.h"

#include <array>
#include <memory>

namespace tide {

class FactoryInfo;

struct BigCarView {
    /// Adds a layer in the colour of the floor with that index, while there is room.
    void AddBucketModel(int type);

    PooledModel carModel;
    std::vector<PooledModel> Boxes;
    bool arrived = false;
};

class BigCarViewCTR {
public:
    BigCarViewCTR(SceneObject& scene, const FactoryInfo& factory);

    void SetData();
    void ClearData();

    void AddBucketModel(int type, bool isLeft);
    /// The left truck is full, and perhaps the right one too.
    void StartSwitchMove(bool bothFull);
    /// Sends the trucks away while the factory's order runs, and else calls in those that are missing.
    void FollowOrder();

    /// The point lies on the sales road.
    bool IsOnRoad(Vec3 point) const;
    /// A leaving truck is at that point, or will be before a garbage truck could cross there.
    bool IsInTheWay(Vec3 point) const;

private:
    static constexpr std::size_t Left = 0, Right = 1;

    std::size_t TrucksWanted() const;
    Vec3 RestingPoint(std::size_t bay) const;
    BigCarView& NewTruck(std::size_t bay, Vec3 position);
    void CarDriveCome(std::size_t bay);
    void CarDriveOut(std::size_t bay);

    SceneObject& CarPatentr;
    const FactoryInfo& factoryInfo;
    const Vec3 OriLocalPos;                              // the left truck's resting point
    std::array<std::unique_ptr<BigCarView>, 2> CarViews; // the truck at, or on its way to, each resting point
    std::vector<std::unique_ptr<BigCarView>> OutCarViews;
};

} // namespace tide
