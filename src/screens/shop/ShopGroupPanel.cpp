/*
 * Holds the lookups and effects common to shop cells, and lets a page refresh its cells and report
 * its place in the scroll.
 */
#include "screens/shop/ShopGroupPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/widgets/ZoomMgr.h"
#include "framework/windows/MsgTipWindow.h"

namespace tide {

GroupItemView::GroupItemView(SceneObject& cell)
    : Panel(cell), txtTitle(At<Label>("BG/txt_bg/txtCount")), imgIcon(At<Image>("BG/bg/icon (1)")),
      button(OnClick("BG/btnBuy", &GroupItemView::OnBuy)), txtCost(At<Label>("BG/btnBuy/layout/Text"))
{
}

void GroupItemView::PunchIcon() const
{
    constexpr float Seconds = 0.25f, Peak = 1.25f;
    ZoomMgr::Zoom(imgIcon.Object(), Seconds, 1, Peak, 1);
}

void GroupItemView::TellTooDear()
{
    MsgTipWindow::ShowTip("Not much diamonds");
}

void ShopGroupPanel::RefreshList()
{
    for (const auto& view : viewList)
        view->Refresh();
}

float ShopGroupPanel::Depth() const
{
    // Both top edges are taken in the parent's space, where y grows upwards. With the parent's top
    // at 0, the page at -600 and its own top at 50, the depth is 0 - (-550) = 550.
    const UiRect& page = At<UiRect>("");
    return page.ParentBox().max.y - (Root().LocalPosition().y + page.LocalBox().max.y);
}

} // namespace tide
