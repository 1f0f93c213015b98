/*
 * Binds one factory's scene to its model and takes it down again. The constructor looks up the
 * fixed parts once, SetData fills the views from the model's lists, and ClearData empties them so
 * that SetData can run anew. The smaller refresh methods serve both SetData and later purchases.
 * Update needs the order views, so it may run only between SetData and ClearData.
 */
#include "views/scene/FactoryView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "monetisation/FreeCashMgr.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/PosMgr.h"
#include "views/Hooks.h"
#include "views/common/ModelParts.h"
#include "views/common/RecycleProxy.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {

// Members are built in the header's order, so garbageCarViewCTR and wasterViewCTR receive *this
// before the members declared after them exist; their constructors may not use those. The
// references into the model are never rebound, so its objects must outlive this view.
FactoryView::FactoryView(SceneObject& model, FactoryInfo& record)
    : ItemGO(model), factoryInfo(record), pier(model.At("floor/Pier")), factory(model.At("floor/Dummy010/house")),
      office(model.At("floor/office")), Auto(model.At("floor/AutoFocus")),
      TranslateMachine(model.At<Animator>("machine03/machine03")),
      TranslateContener(Descendant(model.At("machine03"), "box")), PullPos(model.At("machine03/PullPos")),
      PullAnim(model), garbageCarViewCTR(*this), carParkView(record), liftViewCTR(model, record), wasterViewCTR(*this),
      garbageFormLiftViewCTR(model), bigCarViewCTR(model, record), SeaGarbageView(model, record),
      freeCashAirplaneView(model), iAPBuyView(model.At("gold_car")),
      FloorParentTR(SceneObject::Create("FloorParentTR", &model)),
      CollectParentTR(SceneObject::Create("CollectParentTR", &model)), FireEffectPos(Descendant(model, "Effect_down")),
      AutoLockObj(model.At("Unlock/Unlock (1)")), conveyorBelt(Descendant(model, "roadline02").Require<Animator>()),
      conveyorBelt_2(Descendant(model, "roadline01").Require<Animator>()),
      conveyorBelt_Auto(Descendant(model, "roadlineaoto").Require<Animator>())
{
}

void FactoryView::SetData()
{
    ItemGO.SetActive(true);
    PullAnim.Stop();

    // This comes before the loop because CreatSetData reaches only the floors already in the map.
    CreateFloorView();
    for (auto& [id, floor] : floorViewDic)
        floor.CreatSetData();
    CreatCollectView();

    for (CarInfo& truck : factoryInfo.carInfos.carInfos)
        garbageCarViewCTR.CreatCarView(truck);
    for (ProductCarInfo& forklift : factoryInfo.productCarCTR.ProductCars)
        productCarViewCTR.AddView(forklift);
    liftViewCTR.InitCreat();
    for (const auto& basket : factoryInfo.WasterInfos.wasterInfos)
        wasterViewCTR.AddOneView(basket);
    for (const auto& cube : factoryInfo.wasterPoolInfo.inTrans)
        wasterMaterialViewCtr.AddOneView(cube);
    bigCarViewCTR.SetData();
    for (const auto& piece : factoryInfo.garbageFormLiftInfos.infos)
        garbageFormLiftViewCTR.AddOneView(piece);

    freeCashAirplaneView.SetView();
    orderView.emplace(ViewDistribeMgr::GetOrderModel(factoryInfo.FactoryID, ItemGO), factoryInfo.orderInfo);
    // This view is built on the model that orderView holds, so orderView is made first here and
    // reset last in ClearData.
    orderLeftView.emplace(*orderView->AllOrdrView, factoryInfo.orderLeftInfo);
    SeaGarbageView.SetData();
    PullInWaterAnim.SetData(factoryInfo.wasterPoolInfo);

    RefreshConveyorBelt();
    ViewChange();
    carParkView.RefreshCarView();
    TranslateMachine.Play("M03_idle");
    iAPBuyView.Refresh();
}

void FactoryView::ClearData()
{
    // The floor views are cleared but stay in their map, and the next CreateFloorView finds them
    // there. The collector views are cleared and then destroyed, so CreatCollectView builds them
    // afresh.
    for (auto& [id, floor] : floorViewDic)
        floor.ClearData();
    ItemGO.SetActive(false);

    garbageCarViewCTR.GarbageCarViews.Clear();
    productCarViewCTR.ClearAll();
    liftViewCTR.LiftViews.clear();
    wasterViewCTR.wasterViews.Clear();
    wasterMaterialViewCtr.wasterViews.Clear();
    bigCarViewCTR.ClearData();
    garbageFormLiftViewCTR.GarbageFormLiftViews.Clear();
    orderLeftView.reset();
    orderView.reset();
    for (auto& [index, collector] : collectorViewDic)
        collector.Clear();
    collectorViewDic.clear();
    SeaGarbageView.ClearView();
    freeCashAirplaneView.Clear();
    carParkView.ClearView();
    PullInWaterAnim.ClearView();
}

void FactoryView::Update()
{
    for (auto& [id, floor] : floorViewDic)
        floor.Update();
    for (auto& [index, collector] : collectorViewDic)
        collector.Update();
    garbageCarViewCTR.GarbageCarViews.Update();
    productCarViewCTR.Update();
    liftViewCTR.Update();
    wasterViewCTR.Update();
    wasterMaterialViewCtr.wasterViews.Update();
    garbageFormLiftViewCTR.Update();
    orderLeftView->Update();
    SeaGarbageView.Update();
    PullInWaterAnim.EmitUpdate();
    freeCashAirplaneView.ListenUpdate();
}

void FactoryView::CreateFloorView()
{
    // try_emplace builds a view only for an id that has none, so calling this again after a
    // purchase leaves the other floors' views in place. Old and new alike are refreshed.
    for (auto& [id, floor] : factoryInfo.floorDic)
        floorViewDic.try_emplace(id, floor, FloorParentTR).first->second.RefreshSetData();
}

void FactoryView::CreatCollectView()
{
    const CollectPos places(ItemGO.At("Machine01pos"));
    for (auto& [index, collector] : factoryInfo.collectInfoCTR.CollectInfoDic) {
        const SceneObject& place = *places.collectPos.at(static_cast<std::size_t>(index));
        collectorViewDic.try_emplace(index, collector, CollectParentTR, place).first->second.SetData();
    }
}

void FactoryView::RefreshConveyorBelt()
{
    // Each level of UnlockFloor adds 4 × 0.06 = 0.24 to both speeds: at level 5 the belts run at
    // 2.2 and 2.6.
    const float perFloors = static_cast<float>(factoryInfo.Lv(LVProfitType::UnlockFloor) * 4) * 0.06f;
    conveyorBelt.speed = 1 + perFloors;
    conveyorBelt_2.speed = 1.4f + perFloors;
}

void FactoryView::ViewChange()
{
    // Lock and belt go by the same level, so one of them is on at a time: the lock at level 0, the
    // belt from level 1.
    const bool hasLift = factoryInfo.Lv(LVProfitType::LiftUnlock) > 0;
    AutoLockObj.SetActive(!hasLift);
    conveyorBelt_Auto.SetEnabled(hasLift);
}

void FactoryView::RefreshUI()
{
    for (auto& [id, floor] : floorViewDic)
        floor.RefreshBoxView();
}

FloorView* FactoryView::GetFloorViewWithID(int floorID)
{
    const auto found = floorViewDic.find(floorID);
    return found != floorViewDic.end() ? &found->second : nullptr;
}

// Objects are compared by address, so a hit on a child of an area does not count as the area. A
// branch whose second condition fails does not end the search: Auto at lift level 0 falls through
// to the last branch, where forklifts, trucks and collectors are asked in turn until one answers.
bool FactoryView::ClickObj(const SceneObject& object)
{
    const ViewHooks& hooks = ViewHooks::Instance();
    if (&object == &pier)
        hooks.openAreaUpgrade(AutoAreaUpgradeType::Pier);
    else if (&object == &factory)
        hooks.openAreaUpgrade(AutoAreaUpgradeType::Factory);
    else if (&object == &office)
        hooks.openAreaUpgrade(AutoAreaUpgradeType::Bank);
    else if (&object == &Auto && factoryInfo.Lv(LVProfitType::LiftUnlock) > 0)
        hooks.openAreaUpgrade(AutoAreaUpgradeType::Auto);
    else if (&object == freeCashAirplaneView.AirSelf.Get() && FreeCashMgr::Instance().Ready)
        hooks.openFreeCash();
    else
        return productCarViewCTR.Deal(object) || garbageCarViewCTR.Deal(object) ||
               std::ranges::any_of(collectorViewDic, [&](auto& entry) { return entry.second.Deal(object); });
    return true;
}

void FactoryView::OnWasteToFirePool()
{
    constexpr float BurnTime = 5; // seconds
    const float reach = Random::Value();
    // With draws spread evenly from 0 to 1, the root alone would fill a disc evenly, and the
    // factor reach draws the points towards its middle. A reach of 0.8 and a second draw of 0.25
    // give 0.8 × 0.5 = 0.4.
    const float radius = reach * std::sqrt(Random::Value());
    const Vec3 offset = Euler({0, Random::Range(0.f, 360.f), 0}) * Axis::Forward * radius;
    RecycleProxy::Spawn("Particles", "Effect_down", BurnTime)
        .SetPose(FireEffectPos.Position() + offset, FireEffectPos.Rotation());
}

void FactoryView::ShowObstacles(bool shown)
{
    ItemGO.At("Plane").SetActive(shown);
    for (SceneObject* obstacle : ItemGO.At("Obs").Children())
        obstacle->SetActive(shown);
}

} // namespace tide
