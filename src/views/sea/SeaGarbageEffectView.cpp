/*
 * Keeps the garbage fields before the collectors in step with StoreInSee, and sends boats when a
 * field runs out. StartRuns starts the rafts and gives escorts only to those that really set out;
 * when a raft arrives, its callback refills both the simulation's count and the particles. SetData
 * builds the lift effects and fields from the factory and ClearView drops them, while waveGarbage
 * stays as long as the view.
 */
#include "views/sea/SeaGarbageEffectView.h"

#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/PosMgr.h"

namespace tide {
namespace {

constexpr std::string_view EffectFolder = "Effect_SeaWast";
constexpr float SeaLevel = -3.7f;

SeaGarbageCollectInfo& Collector(FactoryInfo& factory, int index)
{
    return factory.collectInfoCTR.CollectInfoDic.at(index);
}

} // namespace

SeaGarbageEffectView::SeaGarbageEffectView(SceneObject& scene, FactoryInfo& factory)
    : factoryInfo(factory),
      garbagersShipView(factory.FactoryID), waveGarbage{{{EffectFolder, "Effect_SeaWast", &scene},
                                                         {EffectFolder, "Effect_SeaWast (1)", &scene},
                                                         {EffectFolder, "Effect_SeaWast (3)", &scene}}}
{
}

void SeaGarbageEffectView::SetData()
{
    for (const LiftMachineInfo& lift : factoryInfo.liftMachineInfoCTR.LiftMachineInfos)
        WhenAddLift(lift.Index);
    for (const auto& [index, collector] : factoryInfo.collectInfoCTR.CollectInfoDic) {
        if (!collector.Unlock())
            continue;
        WhenAddCollector(index);
        // In this view only an arriving raft refills a collector, so one found empty needs a raft
        // at once.
        if (collector.StoreInSee <= 0)
            StartSingleAnim(index);
    }
}

void SeaGarbageEffectView::ClearView()
{
    garbagersShipView.ClearView();
    garbagersCropView.ClearView();
    collectorGarbagePartCTRs.clear();
    autoLift.clear();
}

void SeaGarbageEffectView::WhenAddLift(int index)
{
    const Vec3 firstListPOs(-324.4f, SeaLevel, 118), secondListPOs(-324.4f, SeaLevel, 168);
    // Each call adds an effect, whatever the index, so SetData relies on ClearView having emptied
    // autoLift.
    autoLift.emplace_back(EffectFolder, "Effect_AutoWast")->SetPosition(index == 0 ? firstListPOs : secondListPOs);
}

void SeaGarbageEffectView::WhenAddCollector(int index)
{
    // Collector 0 has the middle field, with 1 and 2 on either side. An index above 2 makes at()
    // throw.
    constexpr std::array FieldX{18.f, -45.f, 81.f};
    const Vec3 centre(FieldX.at(static_cast<std::size_t>(index)), SeaLevel, factoryInfo.FactoryID == 2 ? -41 : -33.3f);
    collectorGarbagePartCTRs.try_emplace(index, centre, Collector(factoryInfo, index).StoreInSee);
}

void SeaGarbageEffectView::StartAnim()
{
    std::vector<int> bought;
    for (const auto& [index, field] : collectorGarbagePartCTRs)
        bought.push_back(index);
    StartRuns(bought);
}

void SeaGarbageEffectView::ReduceCollectGarbegeView(int index)
{
    // The caller must have taken the item off StoreInSee already. If a raft is still on its way
    // in, the request starts no second one and brings no escorts.
    if (Collector(factoryInfo, index).StoreInSee < 1)
        StartSingleAnim(index);
    collectorGarbagePartCTRs.at(index).NumReduceOne();
}

void SeaGarbageEffectView::StartRuns(const std::vector<int>& indexes)
{
    const CropMovePos& lanes = PosMgr::Instance().GetPosData(factoryInfo.FactoryID).cropMovePos;
    std::vector<int> started;
    for (const int index : indexes) {
        if (garbagersCropView.StartCollectCorpMove(index, lanes, [this, index] { ResetCollectEffectNum(index); }))
            started.push_back(index);
    }
    garbagersShipView.StartCollectShipMove(started, lanes);
}

void SeaGarbageEffectView::ResetCollectEffectNum(int index)
{
    // Changes the simulation and not just the picture, and needs the collector's field to exist.
    SeaGarbageCollectInfo& collector = Collector(factoryInfo, index);
    collector.StoreInSee = collector.MaxStoreInSeaNum();
    collectorGarbagePartCTRs.at(index).ResetCollectEffectNum(collector.StoreInSee);
}

} // namespace tide
