/*
 * Sorts the table's rows into a list for each type; Init must finish before spans are handed out,
 * since a growing list can move its items.
 */
#include "screens/shop/ShopMgr.h"

namespace tide {

void ShopMgr::Init()
{
    for (const auto& [itemID, row] : RefShop::Rows())
        itemInfoDic[row.ItemType].emplace_back(row);
}

std::span<const ShopItemInfo> ShopMgr::GetTypeList(ItemType type) const
{
    if (const std::vector<ShopItemInfo>* items = itemInfoDic.Find(type))
        return *items;
    return {};
}

} // namespace tide
