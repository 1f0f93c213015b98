// Which template each object of the factory scene is made from. A factory looks like one of three variants.
#pragma once

#include "views/common/PooledModel.h"

namespace tide::ViewDistribeMgr {

PooledModel GetGarbageCar(int factoryID);
/// What the garbage trucks are called where they stand for sale: barges in the lagoon.
std::string_view GarbageCarName(int factoryID);
/// A forklift.
PooledModel GetCarModel(int factoryID);
PooledModel GetBigTruckModel(int factoryID, SceneObject& parent);
/// The order dock.
PooledModel GetOrderModel(int factoryID, SceneObject& parent);
PooledModel GetShip(int factoryID, SceneObject& parent);
PooledModel GetContainer(int factoryID, SceneObject& parent);
PooledModel GetFloorModel(int factoryID, int floorNumber, SceneObject& parent);
/// A sea collector.
PooledModel GetMachineModel(int factoryID, SceneObject& parent);
PooledModel GetLiftMachine(int factoryID);
/// An escort boat.
PooledModel GetBoatModel(int factoryID);

// These wait below the scene until their view places them.
PooledModel GetProductModel(int floorNumber, int modelIndex);
/// A basket that shows that kind of content.
PooledModel GetBarketModel(int typeIndex);
/// A cube of pressed waste.
PooledModel GetWasCube(int number, SceneObject* parent = nullptr);
PooledModel GetGarbage(int number, SceneObject* parent = nullptr);

} // namespace tide::ViewDistribeMgr
