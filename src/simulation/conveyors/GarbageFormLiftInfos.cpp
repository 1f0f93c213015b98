/*
 * Carries pieces along the lift conveyor and credits the garbage pool with one for each that runs
 * off the end.
 */
#include "simulation/conveyors/GarbageFormLiftInfos.h"

#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "simulation/common/ModelNumbers.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/LineMgr.h"

namespace tide {

GarbageFormLiftInfos::GarbageFormLiftInfos(FactoryInfo& factory)
    : factoryInfo(factory), length(LineMgr::Instance().GetLine(factory.FactoryID).MaterialLine2.Lenght)
{
}

void GarbageFormLiftInfos::Update(float mul)
{
    const float step = Time::Delta() * mul * Speed;
    // A piece at 9.8 on a line of 10 moves by 0.3 to 10.1 and drops; at exactly 10 it stays. It
    // leaves the list before the pool is credited, so it counts once.
    Convey(
        infos, [step](GarbageFormLiftInfo& piece) { return (piece.CurDis += step) > piece.MaxDis; },
        [this] { factoryInfo.wasterPoolInfo.AddStore(1); });
}

void GarbageFormLiftInfos::CreatProduct(float offset)
{
    const auto piece = stock.Make({offset, length, ModelNumbers::GetGarbageIndex(), factoryInfo.FactoryID});
    infos.push_back(piece);
    Send::SendMsg(SendType::GetGarbageFormlift, factoryInfo.FactoryID, piece);
}

} // namespace tide
