#include "screens/shop/ShopWindow.h"

#include "engine/scene/Routine.h"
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
    Bind(pages, "Root/Scroll/groups");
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
    // At the start the content's top margin keeps the first title clear of the awning; a page scrolled to keeps it.
    const float margin = pages->padding.top;
    if (pageType == ShopPageType::Chest)
        scroll->ScrollTo(chestPanel->Depth() - margin);
    else if (pageType == ShopPageType::TimeWarp)
        scroll->ScrollTo(timeWarp->Depth() - margin);
    else
        scroll->ScrollToStart();
}

} // namespace tide
