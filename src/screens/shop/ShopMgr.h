// The shop's items, by type.
#pragma once

#include "screens/shop/ShopItemInfo.h"

#include <span>
#include <vector>

namespace tide {

class ShopMgr : public Singleton<ShopMgr> {
public:
    void Init();

    /// In table order. The items never move.
    std::span<const ShopItemInfo> GetTypeList(ItemType type) const;

private:
    OrderedMap<ItemType, std::vector<ShopItemInfo>> itemInfoDic;
};

} // namespace tide
