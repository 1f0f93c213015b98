/*
 * Moves the baskets along the belt, drops those past its end and turns a waiting cube into a new
 * basket, at most one an update. A basket that `Pop` hands out changes lists but keeps moving,
 * until `RemoveAtPopCache` lets it go.
 */
#include "simulation/conveyors/P_CreaterInfo.h"

#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "simulation/common/ModelNumbers.h"
#include "simulation/factory/FactoryInfo.h"
#include "simulation/routes/LineMgr.h"

namespace tide {

P_CreaterInfo::P_CreaterInfo(FactoryInfo& factory)
    : factoryInfo(factory), beltLength(LineMgr::Instance().GetLine(factory.FactoryID).ProductBaseLine.Lenght)
{
}

void P_CreaterInfo::Update(float mul)
{
    const float step = Time::Delta() * mul * factoryInfo.Speed();
    Convey(
        wasterInfos, [step](WasterInfo& basket) { return (basket.CurDis += step) > basket.MaxDis; }, [] {});
    for (const auto& basket : wasterInfoPopCache)
        basket->CurDis += step;

    // The flag has room for one cube, and the material line holds the next back until it is
    // lowered.
    if (HasOriMaterial) {
        HasOriMaterial = false;
        const auto basket = stock.Make({0, beltLength, ModelNumbers::GetBarketModelIndex(), factoryInfo.FactoryID});
        wasterInfos.push_back(basket);
        Send::SendMsg(SendType::GetWasteInfo, factoryInfo.FactoryID, basket);
    }
}

std::shared_ptr<WasterInfo> P_CreaterInfo::Pop(float min, float max)
{
    // New baskets join at the back, so the search starts there. With `min` 10 and `max` 20, a
    // basket at 10 is passed over and one at 20 is taken.
    for (auto basket = wasterInfos.end(); basket != wasterInfos.begin();) {
        const float distance = (*--basket)->CurDis;
        if (distance > min && distance <= max) {
            wasterInfoPopCache.push_back(*basket);
            wasterInfos.erase(basket);
            return wasterInfoPopCache.back();
        }
    }
    return nullptr;
}

} // namespace tide
