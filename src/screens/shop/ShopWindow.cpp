#include "screens/shop/ShopWindow.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace tide {

void ShopWindow::OpenWindow(ShopPageType page)
{
    Instance().pageType = page;
    WindowMgr::OpenWindow<ShopWindow>();
}

void ShopWindow::InitCtrl()
{
    Bind(scroll, "Root/Scroll");
    chestPanel.emplace(At("Root/Scroll/groups/Chest"));
    timeWarp.emplace(At("Root/Scroll/groups/TimeWarp"));
    OnClick("Root/Top/Btn_closed", &ShopWindow::CloseWindow);
}

void ShopWindow::OnPreOpen()
{
    RefreshPages();
    ScrollToPage();
}

void ShopWindow::InitMsg()
{
    for (const SendType change : {SendType::UseItemChange, SendType::UnLockItemSuccess})
        Listen(change, &ShopWindow::RefreshPages);
    Listen(SendType::FreeChestChange, &*chestPanel, &ChestPanel::RefreshFreeChest);
}

void ShopWindow::RefreshPages()
{
    chestPanel->RefreshList();
    timeWarp->RefreshList();
}

void ShopWindow::ScrollToPage()
{
    At<Layout>("Root/Scroll/groups").Arrange(); // before the first showing the pages have no places yet
    switch (pageType) {
    case ShopPageType::Chest:
        return scroll->ScrollTo(chestPanel->Depth());
    case ShopPageType::TimeWarp:
        return scroll->ScrollTo(timeWarp->Depth());
    default:
        return scroll->ScrollToStart();
    }
}

} // namespace tide
