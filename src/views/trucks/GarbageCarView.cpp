#include "views/trucks/GarbageCarView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/LineMgr.h"
#include "simulation/trucks/CarStates.h"
#include "views/scene/FactoryView.h"
#include "views/scene/ViewDistribeMgr.h"

#include <limits>

namespace tide {
namespace {

constexpr float PrepareTime = 0.7f; // seconds before the collector's arm makes its first scoop
constexpr float FarEnd = std::numeric_limits<float>::max();

} // namespace

void GarbageCarView::SetData(CarInfo& truck, FactoryView& scene)
{
    carInfo = &truck;
    factoryView = &scene;
    SetModel(ViewDistribeMgr::GetGarbageCar(truck.factoryInfo.FactoryID));
    Container = &ItemGo->At("truck/Container");
    PullStart = &ItemGo->At("PullStart");
    water = {&Container->At<ParticleSystem>("waterRain_small"), &Container->At<ParticleSystem>("waterRain_small (1)")};
    GarbageInCarModel.clear();
    for (SceneObject* slot : ItemGo->At("WasterPos").Children()) {
        if (slot->Name().find("wasCube01") != std::string::npos)
            GarbageInCarModel.push_back(slot);
    }

    preState = truck.State();
    if (preState == State::CallGarbage || preState == State::Upload)
        truck.curDis = FarEnd;
    Place(truck.curDis);
    if (preState == State::Upload)
        unloading = Unloading::Done;
    else
        StartState(preState);
    CreatGarbage();
}

void GarbageCarView::ClearData()
{
    GarbageInCar.clear();
    Container->SetActive(true);
    ItemGo.Release();
}

void GarbageCarView::Update()
{
    UpdateBoostLook(*carInfo, AcceleratedType::GarbageCar);
    const State state = carInfo->State();
    if (state != preState)
        StartState(state);
    preState = state;

    if (state == State::CallGarbage)
        UpdateScooping();
    else if (state == State::Upload)
        UpdateUnloading();
    else
        Place(carInfo->curDis);
}

void GarbageCarView::StartState(State state)
{
    for (ParticleSystem* drips : water)
        ToolMgr::ParUpdate(*drips, state == State::OutCollectInfo || state == State::InQueue);

    switch (state) {
    case State::recyle:
        Container->SetActive(true);
        GarbageInCar.clear();
        break;
    case State::CallGarbage:
        Place(FarEnd);
        CreatGarbage();
        break;
    case State::OutCollectInfo:
        for (std::size_t i = 0; i < GarbageInCar.size(); ++i) { // the last scoop may still be in the air
            GarbageInCar[i]->SetActive(true);
            GarbageInCar[i]->SetPosition(GarbageInCarModel[i]->Position());
        }
        break;
    case State::Upload:
        unloading = Unloading::Waiting;
        ItemGo->SetPosition(LineMgr::Instance().GetLine(carInfo->factoryInfo.FactoryID).UploadPos);
        factoryView->TranslateMachine.Play("M03_working 2");
        break;
    default:
        break;
    }
}

void GarbageCarView::Place(float distance)
{
    carInfo->Spline->SetByDistance(*ItemGo, distance, false);
}

void GarbageCarView::CreatGarbage()
{
    const Vec3 inigarbageEngle(0, 90, 0);
    for (std::size_t i = GarbageInCar.size(); i < carInfo->GarBageViewIndex.size(); ++i) {
        PooledModel cube = ViewDistribeMgr::GetWasCube(carInfo->GarBageViewIndex[i], ItemGo.Get());
        cube->SetPosition(GarbageInCarModel.at(i)->Position());
        cube->SetLocalEuler(inigarbageEngle);
        GarbageInCar.push_back(std::move(cube));
    }
}

void GarbageCarView::UpdateScooping()
{
    for (std::size_t i = 0; i < GarbageInCar.size(); ++i) {
        const std::size_t scoop = i / CallGarbage::PerAdd + 1;
        const float flown = carInfo->curDis - PrepareTime - CallGarbage::PerFillCD * static_cast<float>(scoop);
        GarbageInCar[i]->SetActive(flown > 0);
        if (flown > 0)
            GarbageInCar[i]->SetPosition(Lerp(PullStart->Position(), GarbageInCarModel[i]->Position(), flown));
    }
}

void GarbageCarView::UpdateUnloading()
{
    const float seconds = carInfo->curDis;
    SceneObject& box = factoryView->TranslateContener;
    Container->SetActive(seconds < UploadInfo::CarChangeTime || seconds > UploadInfo::ReShow);

    if (unloading == Unloading::Waiting && seconds > UploadInfo::CarChangeTime) {
        unloading = Unloading::Lifted;
        StartPos_Local.clear();
        for (const PooledModel& cube : GarbageInCar) {
            cube->SetParent(&box);
            StartPos_Local.push_back(cube->LocalPosition());
        }
    }
    if (unloading == Unloading::Lifted && seconds > UploadInfo::PullTime) {
        unloading = Unloading::Tipping;
        factoryView->PullAnim->Require<ParticleSystem>().Play();
        factoryView->PullInWaterAnim.Pull();
    }
    if (unloading != Unloading::Tipping)
        return;
    if (seconds < UploadInfo::OverPullTime)
        return DropCubes((seconds - UploadInfo::PullTime) / (UploadInfo::OverPullTime - UploadInfo::PullTime));

    unloading = Unloading::Done;
    factoryView->PullAnim->Require<ParticleSystem>().Stop();
    factoryView->TranslateMachine.Play("M03_working 1");
    factoryView->PullInWaterAnim.OnAdd();
    GarbageInCar.clear();
}

void GarbageCarView::DropCubes(float share)
{
    const float fallen = share * share;
    const float waterLevel = factoryView->PullPos.Position().y;
    for (std::size_t i = 0; i < GarbageInCar.size(); ++i) {
        const Vec3 inBox = factoryView->TranslateContener.ToWorld(StartPos_Local[i]);
        GarbageInCar[i]->SetPosition({inBox.x, Lerp(inBox.y, waterLevel, fallen), inBox.z});
        GarbageInCar[i]->SetLocalScale(1 - fallen);
    }
}

bool GarbageCarViewCTR::Deal(const SceneObject& tapped)
{
    const GarbageCarView* view = GarbageCarViews.FindIf([&](auto& truck) { return truck.ItemGo.Get() == &tapped; });
    if (view)
        VehicleModel::Tap(*view->carInfo);
    return view != nullptr;
}

} // namespace tide
