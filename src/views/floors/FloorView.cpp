/*
 * Ties a floor's simulation data to its model and passes each frame on to the product and worker
 * views. CreatSetData fills those lists and ClearData empties them, while the model and its marker
 * last as long as the view. RefreshSetData follows the factory's levels and ends by redrawing the
 * box stack.
 */
#include "views/floors/FloorView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "framework/tools/ToolMgr.h"
#include "framework/widgets/ZoomMgr.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/PosMgr.h"
#include "views/common/ModelParts.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {

// The references are looked up inside ItemGO, so ItemGO has to stay declared before them.
FloorView::FloorView(FloorInfo& floor, SceneObject& parent)
    : floorInfo(floor), ItemGO(ViewDistribeMgr::GetFloorModel(floor.factoryInfo.FactoryID, floor.GetFloorID(), parent)),
      RangeObj("floor", "Unlock_Range", &parent), carriageTr(ItemGO->At("carriage")), BoxTr(carriageTr.At("HasBox")),
      text(FirstIn<Label>(*ItemGO)), TextAnimator(text.Object().Parent()->Require<Animator>()),
      MachineAnimator(Descendant(*ItemGO, "baler").Require<Animator>())
{
    const auto index = static_cast<std::size_t>(floor.GetFloorIndex());
    const SceneObject& place = *PosMgr::Instance().floorPos.floorPos.at(index);
    const SceneObject& markerPlace = *PosMgr::Instance().floorPos.RangePos.at(index);
    ItemGO->SetPose(place.Position(), place.Rotation());
    RangeObj->SetPose(markerPlace.Position(), markerPlace.Rotation());
}

void FloorView::CreatSetData()
{
    floorInfo.ResetData();
    for (WorkerInfo& worker : floorInfo.workerInfos)
        workerViews.Add(worker, *ItemGO);
    for (const auto& product : floorInfo.ProductInfoList)
        AddPrioductView(product);
}

void FloorView::RefreshSetData()
{
    // At unlock level 2, floor 3 is the one that shows the marker.
    const bool isNext = floorInfo.GetFloorID() == floorInfo.factoryInfo.Lv(LVProfitType::UnlockFloor) + 1;
    ItemGO->SetActive(floorInfo.IsUnlock());
    // isForSale still holds the previous refresh here, so the clip plays just for a floor that
    // goes from marked to unlocked, and not for one that was open from the start. Setting
    // isForSale earlier would lose that.
    if (isForSale && floorInfo.IsUnlock())
        ItemGO->Require<Animator>().Play("Build");
    isForSale = isNext;
    RangeObj->SetActive(isForSale);
    RefreshBoxView();
}

void FloorView::ClearData()
{
    productList.Clear();
    workerViews.Clear();
    ItemGO->SetActive(false);
}

void FloorView::Update()
{
    productList.Update();
    // Finished views go right after their update, as one more update of a box that has burst would
    // spawn a second burst.
    productList.RemoveIf([](const ProductView& view) { return view.IsDone(); });
    workerViews.Update();
}

void FloorView::RefreshBoxView()
{
    const int capacity = floorInfo.MaxStore();
    ShowFirstChildren(BoxTr, floorInfo.Store);
    text.SetText(fmt::format("{}/{}", floorInfo.Store, capacity));
    // Not restarted: every sale in any factory comes here, and would make a full counter's pulse stutter.
    ToolMgr::PlayAnimation(&TextAnimator, floorInfo.Store < capacity ? "Line_NumbIdle" : "Line_NumbFull");
}

void FloorView::Shake()
{
    ZoomMgr::Zoom(carriageTr, 0.15f, 1, 1.1f, 1);
}

} // namespace tide
