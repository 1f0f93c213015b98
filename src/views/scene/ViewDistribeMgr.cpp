/*
 * Turns a factory's ID, and at times a floor or type number, into the folder and name of a
 * template, and hands back the pooled model made from it. Variant settles the look: its number
 * ends most template names through Numbered, while big trucks and ships pick between two names
 * instead. Models that a view places later pass through OutOfSight first. Nothing is kept between
 * calls.
 */
#include "views/scene/ViewDistribeMgr.h"

#include "framework/tools/Tool.h"

namespace tide::ViewDistribeMgr {
namespace {

constexpr int VariantCount = 3;
constexpr int LagoonVariant = 2; // its trucks are barges, and its big truck is a hovercraft
constexpr int FrostVariant = 3;  // its ship is an icebreaker

int Variant(int factoryID)
{
    // The result has to run from 1 to 3, not from 0 to 2 as with a plain %, since LagoonVariant,
    // FrostVariant and the template names count from one.
    return Tool::GetRemainder(factoryID, VariantCount);
}

PooledModel Numbered(std::string_view folder, std::string_view prefix, int number, SceneObject* parent = nullptr)
{
    return {folder, fmt::format("{}{}", prefix, number), parent};
}

PooledModel OutOfSight(PooledModel model)
{
    const Vec3 iniPos(0, -100, 0);
    model->SetPosition(iniPos);
    return model;
}

} // namespace

PooledModel GetGarbageCar(int factoryID)
{
    return OutOfSight(Numbered("Truck", "truck_w0", Variant(factoryID)));
}

std::string_view GarbageCarName(int factoryID)
{
    return Variant(factoryID) == LagoonVariant ? "Barge" : "Truck";
}

PooledModel GetCarModel(int factoryID)
{
    return Numbered("Truck", "Car_1_w0", Variant(factoryID));
}

PooledModel GetBigTruckModel(int factoryID, SceneObject& parent)
{
    return {"Truck", Variant(factoryID) == LagoonVariant ? "BigTruck_w02" : "BigTruck_w01", &parent};
}

PooledModel GetOrderModel(int factoryID, SceneObject& parent)
{
    return Numbered("OrderView", "OrderView_", Variant(factoryID), &parent);
}

PooledModel GetShip(int factoryID, SceneObject& parent)
{
    const bool frost = Variant(factoryID) == FrostVariant;
    return {"OrderView", frost ? "Vehicle_ContainerShip_01_w03" : "Vehicle_ContainerShip_01", &parent};
}

PooledModel GetContainer(int factoryID, SceneObject& parent)
{
    return Numbered("OrderView", "Prop_Container_w", Variant(factoryID), &parent);
}

PooledModel GetFloorModel(int factoryID, int floorNumber, SceneObject& parent)
{
    // Floor 2 in variant 3 gives level02_w03.
    return Numbered("floor", fmt::format("level0{}_w0", floorNumber), Variant(factoryID), &parent);
}

PooledModel GetMachineModel(int factoryID, SceneObject& parent)
{
    return Numbered("machine", "machine01_w", Variant(factoryID), &parent);
}

PooledModel GetLiftMachine(int factoryID)
{
    return Numbered("machine", "machine05_w", Variant(factoryID));
}

PooledModel GetBoatModel(int factoryID)
{
    return Numbered("Crop", "boat_w0", Variant(factoryID));
}

PooledModel GetProductModel(int floorNumber, int modelIndex)
{
    return OutOfSight({"Waster", fmt::format("waste0{}_{}", floorNumber, modelIndex)});
}

PooledModel GetBarketModel(int typeIndex)
{
    PooledModel basket = OutOfSight({"", "basket"});
    // Kinds of content count from 1, so type 2 shows the third child and type 0 leaves the basket
    // empty. Each content child is switched on or off, so nothing that an earlier use left showing
    // stays in view.
    const SceneObject& looks = basket->At("Obj");
    for (int i = 1; i < looks.ChildCount(); ++i) // the first child is the basket itself
        looks.Child(i).SetActive(i == typeIndex);
    return basket;
}

PooledModel GetWasCube(int number, SceneObject* parent)
{
    return OutOfSight(Numbered("garbageInCar", "garbageInCar_", number, parent));
}

PooledModel GetGarbage(int number, SceneObject* parent)
{
    return OutOfSight(Numbered("garbage", "garbage_", number, parent));
}

} // namespace tide::ViewDistribeMgr
