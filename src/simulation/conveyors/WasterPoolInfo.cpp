/*
 * Stores garbage as a number and sends it out as cubes, one per interval, along the material line
 * to the basket feeder. Each change of the store is saved at once. A cube at the end of the line
 * waits there until the feeder has used up the one before.
 */
#include "simulation/conveyors/WasterPoolInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "simulation/common/ModelNumbers.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/LineMgr.h"

namespace tide {

// `saveKey` is declared before `store` and so is ready when the store is read with it.
WasterPoolInfo::WasterPoolInfo(P_CreaterInfo& feeder, FactoryInfo& factory)
    : factoryInfo(factory), PathLength(LineMgr::Instance().GetLine(factory.FactoryID).MaterialLine.Lenght),
      createrInfo(feeder), saveKey(Format(StoreSavePath, factory.FactoryID)),
      store(LocalSave::GetFloat(saveKey, 0, {.least = -1}))
{
}

void WasterPoolInfo::Update(float mul)
{
    MoveCubes(mul);

    // The clock ignores the multiplier and runs on while the pool is empty, so new garbage leaves at once.
    if (CreatTimer > CreatCD() && store > 0)
        ReleaseCube();
    else
        CreatTimer += Time::Delta();
}

void WasterPoolInfo::SetStore(float value)
{
    store = value;
    LocalSave::SetFloat(saveKey, store);
}

float WasterPoolInfo::CreatCD() const
{
    switch (const int floors = factoryInfo.Lv(LVProfitType::UnlockFloor)) {
    case 1:
        return 1.3f;
    case 2:
        return 0.6f;
    default:
        // Three floors give 48 * 3 + 30 = 174 cubes a minute, one every 0.345 seconds or so.
        const int cubesPerMinute = 48 * floors + 30;
        return 60.f / static_cast<float>(cubesPerMinute);
    }
}

void WasterPoolInfo::MoveCubes(float mul)
{
    const float step = Time::Delta() * mul * factoryInfo.Speed();
    for (const auto& cube : inTrans)
        cube->CurDis += step;

    // The front cube is the oldest and furthest, so checking it is enough. One cube at most is
    // handed over per update; while the feeder is busy, `CurDis` simply grows past `PathLength`.
    if (!inTrans.empty() && inTrans.front()->CurDis > PathLength && !createrInfo.HasOriMaterial) {
        Send::SendMsg(SendType::RemoveWasteMaterialInfo, factoryInfo.FactoryID, inTrans.front());
        inTrans.erase(inTrans.begin());
        createrInfo.AddOrimaterial();
    }
}

void WasterPoolInfo::ReleaseCube()
{
    CreatTimer = 0;
    // Any store above 0 yields a whole cube: 0.4 goes to -0.6, which is why loading accepts values
    // down to -1.
    AddStore(-1);
    const auto cube = stock.Make({0, ModelNumbers::GetMaterialIndex(), factoryInfo.FactoryID});
    inTrans.push_back(cube);
    Send::SendMsg(SendType::GetWasteMaterialInfo, factoryInfo.FactoryID, cube);
}

} // namespace tide
