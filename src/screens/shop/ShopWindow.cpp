#include "screens/shop/ShopWindow.h"

#include "engine/scene/Routine.h"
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
    Routines::Start(ScrollToPage());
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

Routine ShopWindow::ScrollToPage()
{
    co_await Wait::EndOfFrame(); // the pages get their places only once they are shown
    if (pageType == ShopPageType::Chest)
        scroll->ScrollTo(chestPanel->Depth());
    else if (pageType == ShopPageType::TimeWarp)
        scroll->ScrollTo(timeWarp->Depth());
    else
        scroll->ScrollToStart();
}

} // namespace tide
