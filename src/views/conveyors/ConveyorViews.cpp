/*
 * Keeps a view for each thing riding a conveyor, bound to its record and its factory's line.
 * Baskets and lift garbage are moved on by Convey, which drops those past the end and counts them,
 * so that the caller can answer each with one effect. Cubes leave only when they are reported as
 * having reached the feeder.
 */
#include "views/conveyors/ConveyorViews.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "simulation/routes/LineMgr.h"
#include "views/scene/FactoryView.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {
namespace {

template <class Record>
void RemoveViewOf(ViewList<RouteRider<Record>>& views, const Record* record)
{
    // Records are matched by address. The view shares ownership of its record, so no other can
    // take that address while the view holds it.
    if (views.RemoveIf([&](const auto& view) { return view.info.get() == record; }) == 0)
        Log::Warning("Something left a conveyor on which it was not shown");
}

/// Moves the views on, and returns how many went past the end of their conveyor.
template <class Record>
std::size_t Convey(ViewList<RouteRider<Record>>& views)
{
    views.Update();
    // Something exactly at MaxDis still shows; it goes once it is beyond.
    return views.RemoveIf([](const auto& view) { return view.info->CurDis > view.info->MaxDis; });
}

} // namespace

void WasterViewCTR::AddOneView(const std::shared_ptr<WasterInfo>& basket)
{
    wasterViews.Add(basket, ViewDistribeMgr::GetBarketModel(basket->ModelIndex),
                    LineMgr::Instance().GetLine(basket->facotoryID).ProductBaseLine);
}

void WasterViewCTR::RemoveView(const WasterInfo* basket)
{
    if (!basket)
        Log::Error("wasterInfo == null");
    RemoveViewOf(wasterViews, basket);
}

void WasterViewCTR::Update()
{
    for (std::size_t fallen = Convey(wasterViews); fallen > 0; --fallen)
        factoryView.OnWasteToFirePool();
}

void WasterMaterialViewCtr::AddOneView(const std::shared_ptr<WasterMaterial>& cube)
{
    constexpr int CubeModels = 8;
    // The upper bound is exclusive, so this picks a model from 1 to 8.
    wasterViews.Add(cube, ViewDistribeMgr::GetWasCube(Random::Range(1, CubeModels + 1)),
                    LineMgr::Instance().GetLine(cube->FactoryID).MaterialLine);
}

void WasterMaterialViewCtr::RemoveReachView(const WasterMaterial& cube)
{
    RemoveViewOf(wasterViews, &cube);
}

GarbageInWaterPullView2::GarbageInWaterPullView2(SceneObject& scene)
    : obj("ViewEffect", "Effect_WaterWast02", &scene), particleSystem(obj->GetAllInChildren<ParticleSystem>())
{
}

void GarbageInWaterPullView2::Start()
{
    // The effect must hold at least one particle system, since one of them is picked to emit a
    // single particle.
    const int chosen = Random::Range(0, static_cast<int>(particleSystem.size()));
    particleSystem.at(static_cast<std::size_t>(chosen))->Emit(1);
}

void GarbageFormLiftViewCTR::AddOneView(const std::shared_ptr<GarbageFormLiftInfo>& piece)
{
    GarbageFormLiftViews.Add(piece, ViewDistribeMgr::GetGarbage(piece->ModelIndex),
                             LineMgr::Instance().GetLine(piece->FactoryID).MaterialLine2);
}

void GarbageFormLiftViewCTR::Update()
{
    // Two pieces that fall in the same frame give two splashes, each from its own random pick.
    for (std::size_t fallen = Convey(GarbageFormLiftViews); fallen > 0; --fallen)
        splash.Start();
}

} // namespace tide
