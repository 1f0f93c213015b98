/*
 * Moves products along the floor's line into its store and ticks the workers that put them there.
 * Forklifts draw on the store through translateAllStore, and every change of it goes through
 * SetStore, which tells the listeners.
 */
#include "simulation/floors/FloorInfo.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/LineMgr.h"

#include <algorithm>

namespace tide {

// GetFloorID reads refFloor, so refFloor must stay declared ahead of BoxPOs and Spline.
FloorInfo::FloorInfo(FactoryInfo& factory, const RefFloor& row)
    : factoryInfo(factory), refFloor(row), BoxPOs(RefJXB::Require(GetFloorID()).BoxPos),
      Spline(LineMgr::Instance().GetLine(factory.FactoryID).ProductLines.at(GetFloorIndex()))
{
    const RefJXB& layout = RefJXB::Require(row.FloorID);
    for (int index = 0; index < layout.MaxNum; ++index)
        workerInfos.emplace_back(index, layout, *this);
}

void FloorInfo::Update(float mul)
{
    if (!IsUnlock())
        return;

    const float step = Time::Delta() * mul * ProductMoveSpeed;
    // If the capacity has fallen below Store, the next arrival also cuts the store down to it.
    Convey(
        ProductInfoList,
        [step](ProductInfo& product) {
            product.curTime += step;
            return product.IsComplete();
        },
        [this] { SetStore(std::max(0, std::min(Store + 1, MaxStore()))); }); // a full floor loses the product

    // Workers run after the line, so a product made in this tick first moves in the next.
    for (WorkerInfo& worker : workerInfos)
        worker.Update(mul);
}

int FloorInfo::GetFloorIndex() const
{
    // Global floor 7 gives (7 - 1) % 5 = 1, the second floor of its factory.
    return (refFloor.FloorID - 1) % FactoryInfo::MAX_FLOOR_COUNT;
}

bool FloorInfo::IsUnlock() const
{
    return factoryInfo.Lv(LVProfitType::UnlockFloor) >= GetFloorID();
}

int FloorInfo::MaxStore() const
{
    const auto capacity = static_cast<float>(factoryInfo.Level(LVProfitType::FloorVolume).Value());
    // A skill of 0.5 on a capacity of 40 gives 60.
    return ToInt((1 + factoryInfo.Skill(ManagerCardType::Machine, ManagerCardSkill::MachineCapacity)) * capacity);
}

void FloorInfo::AddProductInfo(int Type, float initCutime)
{
    auto product = stock.Make({this, Type, Spline.Lenght * initCutime, Spline.Lenght});
    // Sent before the move below, which leaves product empty.
    Send::SendMsg(SendType::AddProductInfo, refFloor.FloorID, product);
    ProductInfoList.push_back(std::move(product));
}

void FloorInfo::translateAllStore(int Out)
{
    SetStore(Store - Out);
}

void FloorInfo::SetStore(int products)
{
    Store = products;
    Send::SendMsg(SendType::FloorStoreChange, refFloor.FloorID);
}

// Products on the line and in the store stay as they are.
void FloorInfo::ResetData()
{
    for (WorkerInfo& worker : workerInfos)
        worker.Restart();
}

} // namespace tide
