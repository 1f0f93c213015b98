/*
 * Binds the boost effects of a pooled vehicle model and switches them as boosts come and go.
 * SetModel has to run before the other members that use the model, as it fills the pointers they
 * follow.
 */
#include "views/common/VehicleModel.h"

#include "engine/animation/ParticleSystem.h"
#include "framework/bus/ReportMission.h"
#include "framework/tools/ToolMgr.h"
#include "monetisation/AcceleratedMgr.h"
#include "simulation/factory/FactoryInfo.h"

namespace tide {

void VehicleModel::SetModel(PooledModel model)
{
    // The old model goes back to the pool here, so the pointers into it must be bound anew.
    ItemGo = std::move(model);
    trails = {&ItemGo->At("Trails/Trail (2)"), &ItemGo->At("Trails/Trail (3)")};
    ring = &ItemGo->At<ParticleSystem>("Trails/Rings (1)");
    ring->Object().SetActive(true);
    ShowBoost(false); // hiding a trail also clears what it drew at the model's last place
}

void VehicleModel::UpdateBoostLook(const Vehicle& vehicle, AcceleratedType speedUp)
{
    const bool boosted = AcceleratedMgr::Instance().GetAcceleteRate(speedUp) > 1 || vehicle.isBoost();
    // Effects are touched only when the state changes, not on every call.
    if (boosted != boostShown)
        ShowBoost(boosted);
}

void VehicleModel::ShowBoost(bool shown)
{
    boostShown = shown;
    ToolMgr::ParUpdate(*ring, shown);
    for (SceneObject* trail : trails)
        trail->SetActive(shown);
}

void VehicleModel::PlayUnlockFX()
{
    ItemGo->At<ParticleSystem>("Green01").Play();
}

void VehicleModel::Tap(Vehicle& vehicle)
{
    constexpr float BoostSeconds = 1;
    vehicle.Boost(BoostSeconds);
    ReportMission(MissionType::ClickAcc, 1, vehicle.factoryInfo.FactoryID);
}

} // namespace tide
