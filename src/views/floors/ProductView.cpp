/*
 * Draws a product from its simulated progress: Place puts it on the spline for as long as it is
 * under way, and the loose model gives way to a box at the baler. On completion the view is done
 * at once if there was room, or else Spill animates the fall first.
 */
#include "views/floors/ProductView.h"

#include "engine/core/Time.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/floors/FloorInfo.h"
#include "simulation/routes/MoveHelp.h"
#include "views/common/Leap.h"
#include "views/common/RecycleProxy.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {

void ProductView::SetData(std::shared_ptr<ProductInfo> product, Animator& floorBaler)
{
    productInfo = std::move(product);
    baler = &floorBaler;
    HasBox = findsNoRoom = false;
    spilled = 0;
    // A product that is bound when already past the baler starts as a box, and the baler's clip
    // isn't played for it.
    if (IsPastBaler())
        TakeBoxModel();
    else
        ItemGO = ViewDistribeMgr::GetProductModel(productInfo->floorInfo->GetFloorID(), productInfo->ModleIndex);
    Place();
    scaleTW = Tweens::Scale(*ItemGO, 1, SettleTime);
}

void ProductView::Update()
{
    if (!HasBox && IsPastBaler()) {
        TakeBoxModel();
        ToolMgr::PlayAnimation(baler, "baler_work");
    }
    if (!productInfo->IsComplete()) {
        // Noted while the box is still on the line, because the store may already count this box
        // once it is complete. With 9 of 10 stored there is room, though the count may read 10 a
        // moment later.
        findsNoRoom = productInfo->floorInfo->Store >= productInfo->floorInfo->MaxStore();
        Place();
    } else if (findsNoRoom) {
        Spill();
    }
}

bool ProductView::IsDone() const
{
    return productInfo->IsComplete() && (!findsNoRoom || spilled >= 1);
}

void ProductView::ClearData()
{
    productInfo.reset();
    ItemGO.Release();
}

bool ProductView::IsPastBaler() const
{
    // curTime serves as the distance along the spline. With macDis 10 and BoxPOs 0.4, the box
    // appears once it exceeds 4.
    return productInfo->curTime > productInfo->macDis * productInfo->floorInfo->BoxPOs;
}

void ProductView::TakeBoxModel()
{
    HasBox = true;
    ItemGO = {"wastebox", fmt::format("wastebox0{}", productInfo->floorInfo->GetFloorID())};
    const SceneObject& variants = ItemGO->Child(0);
    const bool hasOwnVariant = productInfo->ModleIndex <= variants.ChildCount();
    // ModleIndex counts from 1: of three variants, index 2 shows the second alone. An index beyond
    // the last shows them all.
    for (int i = 0; i < variants.ChildCount(); ++i)
        variants.Child(i).SetActive(!hasOwnVariant || i + 1 == productInfo->ModleIndex);
}

void ProductView::Place()
{
    productInfo->floorInfo->Spline.SetByDistance(*ItemGO, productInfo->curTime, !scaleTW); // the size waits for it
    ItemGO->SetLocalRotation({});
}

void ProductView::Spill()
{
    constexpr float FallTime = 0.55f, BurstTime = 1; // seconds
    const Vec3 fall(-6.4f, -1.6f, 1);                // to the ground beside the stack
    const Vec3 tumble(-25, 0, 100);                  // degrees over the whole fall
    const Vec3 end = productInfo->floorInfo->Spline.EndPoint();
    spilled += Time::Delta() / FallTime;
    ItemGO->SetPose(Leap(end, end + fall, spilled), Euler(tumble * spilled));
    // Reaching 1 also makes IsDone true.
    if (spilled >= 1)
        RecycleProxy::Spawn("Particles", "Effect_Spill", BurstTime).SetPosition(end + fall - Axis::Right);
}

} // namespace tide
