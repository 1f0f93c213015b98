/*
 * Rebuilds the whole row from the bought level: with 5 slots and level 2, slots 2, 3 and 4 get a
 * truck, and from level 5 on none does.
 */
#include "views/trucks/CarParkView.h"

#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/PosMgr.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {

void CarParkView::RefreshCarView()
{
    CarObjs.clear();
    const auto& slots = PosMgr::Instance().translatorPos.CarPos;
    for (auto i = static_cast<std::size_t>(factoryInfo.Lv(LVProfitType::TranslatorNum)); i < slots.size(); ++i) {
        CarObjs.push_back(ViewDistribeMgr::GetGarbageCar(factoryInfo.FactoryID));
        CarObjs.back()->SetPose(slots[i]->Position(), slots[i]->Rotation());
    }
}

} // namespace tide
