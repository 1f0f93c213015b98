#include "views/floors/ProductView.h"

#include "framework/tools/ToolMgr.h"
#include "simulation/floors/FloorInfo.h"
#include "simulation/routes/MoveHelp.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {

void ProductView::SetData(std::shared_ptr<ProductInfo> product, Animator& floorBaler)
{
    productInfo = std::move(product);
    baler = &floorBaler;
    HasBox = false;
    if (IsPastBaler())
        TakeBoxModel();
    else
        ItemGO = ViewDistribeMgr::GetProductModel(productInfo->floorInfo->GetFloorID(), productInfo->ModleIndex);
    Place();
}

void ProductView::Update()
{
    if (!HasBox && IsPastBaler()) {
        TakeBoxModel();
        ToolMgr::PlayAnimation(baler, "baler_work");
    }
    Place();
}

void ProductView::ClearData()
{
    productInfo.reset();
    ItemGO.Release();
}

bool ProductView::IsPastBaler() const
{
    return productInfo->curTime > productInfo->macDis * productInfo->floorInfo->BoxPOs;
}

void ProductView::TakeBoxModel()
{
    HasBox = true;
    ItemGO = {"wastebox", fmt::format("wastebox0{}", productInfo->floorInfo->GetFloorID())};
    const SceneObject& variants = ItemGO->Child(0);
    const bool hasOwnVariant = productInfo->ModleIndex <= variants.ChildCount();
    for (int i = 0; i < variants.ChildCount(); ++i)
        variants.Child(i).SetActive(!hasOwnVariant || i + 1 == productInfo->ModleIndex);
}

void ProductView::Place()
{
    productInfo->floorInfo->Spline.SetByDistance(*ItemGO, productInfo->curTime, true);
    ItemGO->SetLocalRotation({});
}

} // namespace tide
