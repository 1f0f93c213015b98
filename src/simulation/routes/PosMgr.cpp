/*
 * Collects the scene's anchors into lists that other code reads by index. `Init` loads the sets
 * that all factories share, while `GetPosData` builds a factory's boat lanes on the first request
 * and keeps them. `Init` has to run first, because everything loaded is put under the parent it
 * creates.
 */
#include "simulation/routes/PosMgr.h"

#include "engine/core/Format.h"
#include "framework/pools/ObjectPool.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/factory/FactoryInfo.h"

namespace tide {
namespace {

Anchors ChildrenOf(const SceneObject& parent)
{
    return {parent.Children().begin(), parent.Children().end()};
}

/// Appends the descendants called `prefix` followed by 1 to `count`.
Anchors Numbered(const SceneObject& root, std::string_view prefix, int count, Anchors anchors = {})
{
    // Names count from 1 and indices from 0, so "level01" becomes the floor of index 0.
    for (int number = 1; number <= count; ++number)
        anchors.push_back(&root.At(Format("{0}{1}", prefix, number)));
    return anchors;
}

Anchors BothParkingRows(const SceneObject& parking, std::string_view prefix)
{
    constexpr int FirstRow = 6;
    // The inner call fills indices 0 to 5 from the first row, and the outer one appends the
    // second. Numbering starts again there, so index 6 is number 1 of `car_pos_2`.
    return Numbered(parking.At("car_pos_2"), prefix, ProductCarCTR::MostForklifts - FirstRow,
                    Numbered(parking.At("car_pos_1"), prefix, FirstRow));
}

Anchors Hidden(Anchors anchors)
{
    // Only the anchors are switched off; the pointers stay in the list for their users.
    for (SceneObject* anchor : anchors)
        anchor->SetActive(false);
    return anchors;
}

} // namespace

CollectPos::CollectPos(const SceneObject& parent) : collectPos(Hidden(ChildrenOf(parent))) {}

void PosMgr::Init()
{
    AllPosTr = &SceneObject::Create("AllPosTr");

    const SceneObject& parking = Load("PackCarPos");
    packCarPos = {Hidden(BothParkingRows(parking, "Car_")), Hidden(BothParkingRows(parking, "carpos_"))};
    // Left as loaded, unlike the other sets here, which are hidden.
    translatorPos = {ChildrenOf(Load("TranslatorPos"))};
    autoListPos = {Hidden(ChildrenOf(Load("AutoLift")))};
    const SceneObject& floors = Load("FactoryPos");
    floorPos = {Hidden(Numbered(floors, "level0", FactoryInfo::MAX_FLOOR_COUNT)),
                Hidden(Numbered(floors, "Unlock_level0", FactoryInfo::MAX_FLOOR_COUNT))};
    jxbPos = {Hidden(ChildrenOf(Load("JXBPos")))};
}

const FactoryPosData& PosMgr::GetPosData(int FactoryID)
{
    if (const FactoryPosData* known = Poses.Find(FactoryID))
        return *known;

    const std::string name = Format("FactoryPosData_{0}", RefLine::Require(FactoryID).LineIndex);
    const SceneObject& root = ObjectPool::Instance().Get("PosData", name, AllPosTr, /*isResetPos=*/false);
    CropMovePos lanes;
    for (const SceneObject* lane : root.At("CropMovePos").Children()) {
        lanes.Group_End.push_back(&lane->At("End"));
        lanes.Group_Start.push_back(&lane->At("Start"));
        // A null is stored too, so that the three lists keep the same index for a lane.
        lanes.Ship_end.push_back(lane->Find("Ship_end"));
    }
    // Stored only when complete: if a lookup above throws, no half-filled entry remains and the
    // next request starts over.
    return Poses[FactoryID] = {std::move(lanes)};
}

SceneObject& PosMgr::Load(std::string_view name)
{
    SceneObject& anchors = ToolMgr::CreatPrefab(Format("PosData/{0}", name));
    anchors.SetParent(AllPosTr);
    return anchors;
}

} // namespace tide
