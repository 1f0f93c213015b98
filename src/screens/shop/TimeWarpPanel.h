// The shop's page of time warps: a cell for each, with the cash that it would pay now.
#pragma once

#include "screens/shop/ShopGroupPanel.h"

namespace tide {

class ShopItemInfo;

class TimeWarpView final : public GroupItemView {
public:
    /// `place` counts from 0; the picture grows with it.
    TimeWarpView(SceneObject& cell, const ShopItemInfo& item, int place);

    void Refresh() override;

private:
    void OnBuy() override;

    const ShopItemInfo& info;
};

class TimeWarpPanel final : public ShopGroupPanel {
public:
    explicit TimeWarpPanel(SceneObject& page);
};

} // namespace tide
