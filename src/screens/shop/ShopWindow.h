// The shop: the chests and the time warps in one scroll, under the cash and diamond counters.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"
#include "screens/chests/ChestPanel.h"
#include "screens/shop/TimeWarpPanel.h"

#include <optional>

namespace tide {

class Layout;
class ScrollView;

enum class ShopPageType { Top = 0, Chest = 3, TimeWarp = 5 };

class ShopWindow final : public BaseWindowWrapper<ShopWindow> {
public:
    /// Opened through `WindowMgr` instead, the shop shows the page last asked for.
    static void OpenWindow(ShopPageType page);

    void OnUpdate() override { chestPanel->Update(); }

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void RefreshPages();
    Routine ScrollToPage();

    ShopPageType pageType = ShopPageType::Top;
    ScrollView* scroll = nullptr;
    Layout* pages = nullptr; // the scrolled content
    std::optional<ChestPanel> chestPanel;
    std::optional<TimeWarpPanel> timeWarp;
};

} // namespace tide
