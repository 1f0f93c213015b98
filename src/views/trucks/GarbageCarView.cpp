/*
 * Draws a garbage truck from the state and curDis of its CarInfo, and passes taps on to it. Update
 * compares the state with preState, lets StartState do the one-time work of a change, then drives
 * the truck or animates its cubes. On the road curDis is a distance along the spline; in
 * CallGarbage and Upload it counts seconds, and the truck stands still. The cubes in GarbageInCar
 * fly from the scoop into the truck, move to the machine's box, and fall from there into the pool.
 */
#include "views/trucks/GarbageCarView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/LineMgr.h"
#include "simulation/trucks/CarStates.h"
#include "views/scene/FactoryView.h"
#include "views/scene/ViewDistribeMgr.h"

#include <limits>

namespace tide {
namespace {

constexpr float PrepareTime = 0.7f;  // seconds before the collector's arm makes its first scoop
constexpr float CubeStagger = 0.02f; // seconds between the cubes of one scoop
constexpr float CubeGrowTime = 0.07f;
constexpr float TumbleTime = 0.9f; // seconds from the tipped box into the pool
constexpr float SinkDepth = 2.5f;
constexpr float FarEnd = std::numeric_limits<float>::max();

} // namespace

void GarbageCarView::SetData(CarInfo& truck, FactoryView& scene)
{
    carInfo = &truck;
    factoryView = &scene;
    // The pointers taken below lead into this model, so they have to be fetched again for each new
    // one.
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
    // A truck found loading or unloading is shown as finished: read as seconds, FarEnd lies past
    // every step, and read as a distance, past the end of the spline.
    if (preState == State::CallGarbage || preState == State::Upload)
        truck.curDis = FarEnd;
    Place(truck.curDis);
    driver.Reset();
    // Leaves out StartState, which would set the machine going for a load that counts as tipped.
    if (preState == State::Upload)
        unloading = Unloading::Done;
    else
        StartState(preState);
    CreatGarbage();
}

void GarbageCarView::ClearData()
{
    GarbageInCar.clear();
    // Unloading may have hidden the container. It belongs to the model, so it is shown again
    // before the model is released.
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
        driver.Drive(*ItemGo, *carInfo, *factoryView);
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
        // curDis counts seconds in this state, so it cannot give the place.
        Place(FarEnd);
        driver.Reset();
        CreatGarbage();
        break;
    case State::OutCollectInfo:
        for (std::size_t i = 0; i < GarbageInCar.size(); ++i) // the last scoop may still be in the air
            StowCube(i, 1);
        break;
    case State::Upload:
        unloading = Unloading::Waiting;
        driver.Reset();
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
    // Adds just the cubes still lacking, so SetData can call this again after StartState has done
    // so.
    for (std::size_t i = GarbageInCar.size(); i < carInfo->GarBageViewIndex.size(); ++i) {
        // They ride on the sprung body, whose rest pose is that of the model.
        GarbageInCar.push_back(ViewDistribeMgr::GetWasCube(carInfo->GarBageViewIndex[i], Container->Parent()));
        StowCube(i, 1);
    }
}

// Here flown is the share of the flight done: 0 or less hides the cube, and 1 or more leaves it in
// its slot. It slows down sideways while its height bounces. Growth follows the same share, so at
// 0.035 the cube has half its size. There must be a slot for each cube.
void GarbageCarView::StowCube(std::size_t i, float flown)
{
    SceneObject& cube = *GarbageInCar[i];
    cube.SetActive(flown > 0);
    if (flown <= 0)
        return;
    const Vec3 inigarbageEngle(0, 90, 0);
    const SceneObject& slot = *GarbageInCarModel.at(i);
    const Vec3 from = PullStart->LocalPosition(), to = slot.LocalPosition();
    Vec3 position = Lerp(from, to, Eased(Ease::OutCubic, Clamp01(flown)));
    position.y = Lerp(from.y, to.y, Eased(Ease::OutBounce, Clamp01(flown)));
    cube.SetLocalPosition(position);
    cube.SetLocalRotation(slot.LocalRotation() * Euler(inigarbageEngle));
    cube.SetLocalScale(Clamp01(flown / CubeGrowTime));
}

void GarbageCarView::UpdateScooping()
{
    for (std::size_t i = 0; i < GarbageInCar.size(); ++i) {
        const std::size_t scoopsBefore = i / CallGarbage::PerAdd;
        const auto scoop = static_cast<float>(scoopsBefore + 1);
        const float lag = CubeStagger * static_cast<float>(i % CallGarbage::PerAdd);
        // The lag delays the start and shortens the flight alike: a lag of 0.04 leaves 0.96
        // seconds in the air, so the cubes of one scoop land together, a second after the first
        // sets off.
        StowCube(i, (carInfo->curDis - PrepareTime - CallGarbage::PerFillCD * scoop - lag) / (1 - lag));
    }
}

void GarbageCarView::UpdateUnloading()
{
    const float seconds = carInfo->curDis;
    SceneObject& box = factoryView->TranslateContener;
    Container->SetActive(seconds < UploadInfo::CarChangeTime || seconds > UploadInfo::ReShow);

    // The stages are separate ifs and not else branches, so a long frame can pass through several
    // in one call and still do the work of each once.
    if (unloading == Unloading::Waiting && seconds > UploadInfo::CarChangeTime) {
        unloading = Unloading::Lifted;
        StartPos_Local.clear();
        for (const PooledModel& cube : GarbageInCar) {
            cube->SetParent(&box);
            // DropCubes works out each fall from this place in the box.
            StartPos_Local.push_back(cube->LocalPosition());
        }
    }
    if (unloading == Unloading::Lifted && seconds > UploadInfo::PullTime) {
        unloading = Unloading::Tipping;
        factoryView->PullAnim.Start();
        factoryView->PullInWaterAnim.Pull();
    }
    if (unloading != Unloading::Tipping)
        return;
    if (seconds < UploadInfo::OverPullTime)
        return DropCubes(seconds - UploadInfo::PullTime);

    unloading = Unloading::Done;
    factoryView->PullAnim.Stop();
    factoryView->TranslateMachine.Play("M03_working 1");
    factoryView->PullInWaterAnim.OnAdd();
    GarbageInCar.clear();
}

void GarbageCarView::DropCubes(float secondsTipped)
{
    // The last cube falls first and the others follow one Interval apart. With GarbageViewNum
    // cubes, the final one is down one Interval before OverPullTime, when the list is cleared.
    constexpr float Interval =
        (UploadInfo::OverPullTime - UploadInfo::PullTime - TumbleTime) / CallGarbage::GarbageViewNum;
    const Vec3 tumble(70, 0, -200); // degrees over the whole fall
    const Vec3 pool = factoryView->PullPos.Position();
    for (std::size_t i = 0; i < GarbageInCar.size(); ++i) {
        const auto ahead = static_cast<float>(GarbageInCar.size() - 1 - i);
        const float fallen = (secondsTipped - Interval * ahead) / TumbleTime;
        if (fallen <= 0)
            continue;
        SceneObject& cube = *GarbageInCar[i];
        // Worked out anew in each frame, so the start of the fall follows the box as it moves.
        const Vec3 inBox = factoryView->TranslateContener.ToWorld(StartPos_Local[i]);
        cube.SetActive(fallen < 1);
        cube.SetPosition({Lerp(inBox.x, pool.x + StartPos_Local[i].x, Eased(Ease::OutQuad, Clamp01(fallen))),
                          Lerp(inBox.y, pool.y - SinkDepth, fallen * fallen), inBox.z});
        // Turns by this frame's share of the fall: at 60 frames a second, 70 / 54 or about 1.3
        // degrees around x.
        cube.SetRotation(Euler(tumble * (Time::Delta() / TumbleTime)) * cube.Rotation());
    }
}

bool GarbageCarViewCTR::Deal(const SceneObject& tapped)
{
    // Compares with the model itself, so a tap reported for one of its child objects matches no
    // truck and gives false.
    const GarbageCarView* view = GarbageCarViews.FindIf([&](auto& truck) { return truck.ItemGo.Get() == &tapped; });
    if (view)
        VehicleModel::Tap(*view->carInfo);
    return view != nullptr;
}

} // namespace tide
