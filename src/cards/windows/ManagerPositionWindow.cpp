/*
 * Lists the current world's positions in a loop list, with a cell at its end that sells the next
 * one. Refresh rebuilds the list when the window opens or a position is bought, while messages
 * only redraw what is there: assignments the cells, diamonds the buy cell. The cells' views are
 * kept in viewDic and pointed at positions by LoopListUpdate.
 */
#include "cards/windows/ManagerPositionWindow.h"

#include "cards/ManagerCardMgr.h"
#include "engine/ui/ScrollView.h"
#include "framework/settings/SoundMgr.h"
#include "framework/tools/Util.h"
#include "framework/widgets/JqUILoopList.h"
#include "framework/widgets/ZoomMgr.h"
#include "framework/windows/MsgTipWindow.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

struct ButtonPaint {
    Colour face, shadow;
};
constexpr ButtonPaint Affordable{Colour::Hex(0x00E584), Colour::Hex(0x00B906)};
constexpr ButtonPaint TooDear{Colour::Hex(0xC8C8C8), Colour::Hex(0xA6A6A6)};

constexpr float NewCellPopTime = 0.3f; // seconds

} // namespace

void ManagerPositionWindow::InitCtrl()
{
    Bind(tutorialTr, "Tutorial");
    tutorialTr->SetActive(false);
    Bind(scroll, "Root/bg/Box_Managers");
    Bind(jqUILoopList, "Root/bg/Box_Managers");
    jqUILoopList->Init();
    Bind(buyCell, "Root/bg/Box_Managers/list/Extra");
    imgBuy = &buyCell->At<Image>("Btn_unlock");
    txtPrice = &buyCell->At<Label>("Btn_unlock/Text");

    OnClick("Root/bg/Title/Btn_closed", &ManagerPositionWindow::CloseWindow);
    OnClick("Root/bg/Box_Managers/list/Extra/Btn_unlock", &ManagerPositionWindow::BuyPosition);
}

void ManagerPositionWindow::OnPreOpen()
{
    // Null for a world without a group; Refresh then asks for an empty list and hides the buy
    // cell.
    worldGroup = ManagerCardMgr::Instance().GetWorldGroup(FactoryMgr::Instance().CurWorldID());
    // The callback has to be in place before Refresh, which shows the list; ClearMsg takes it away
    // again.
    jqUILoopList->InitMsg([this](const JqUILoopListCellView& cell) { LoopListUpdate(cell); });
    scroll->ScrollToStart();
    Refresh();
}

void ManagerPositionWindow::InitMsg()
{
    Listen(SendType::MgrCardAssignChange, &ManagerPositionWindow::RefreshViews);
    Listen(SendType::DiamondChange, &ManagerPositionWindow::RefreshBuyCell);
}

void ManagerPositionWindow::ClearMsg()
{
    jqUILoopList->ClearMsg();
}

void ManagerPositionWindow::Refresh()
{
    RefreshBuyCell();
    jqUILoopList->ShowList(worldGroup ? worldGroup->PosCount() : 0);
    // The buy cell is itself a child of the list, so it is moved behind the positions' cells again
    // after the list has grown.
    buyCell->SetAsLastSibling();
    jqUILoopList->RefreshList(true);
}

void ManagerPositionWindow::RefreshBuyCell()
{
    // Once there is a position for every card, nothing is left to sell and the cell goes away.
    buyCell->SetActive(worldGroup && !worldGroup->IsMaxPos());
    if (!buyCell->IsActive())
        return;
    const ButtonPaint& paint = worldGroup->CanAddPos() ? Affordable : TooDear;
    imgBuy->colour = paint.face;
    imgBuy->shadowColour = paint.shadow;
    txtPrice->SetText(ToText(worldGroup->GetPosCost()));
}

void ManagerPositionWindow::RefreshViews()
{
    // Every view is redrawn, as one assignment can change two cells: the one a card left and the
    // one it entered.
    for (auto& [cell, view] : viewDic)
        view.Refresh();
}

void ManagerPositionWindow::LoopListUpdate(const JqUILoopListCellView& cell)
{
    // One view for each cell object, made the first time it appears. A cell that is reused keeps
    // its view, and with it its click handlers, and is only given another position.
    ManagerPanelView& view = viewDic.try_emplace(cell.child, *cell.child).first->second;
    // The list counts from 0 and positions from 1, so cell 0 shows position 1.
    view.SetData(worldGroup->GetPos(cell.index + 1));
}

void ManagerPositionWindow::BuyPosition()
{
    // AddPos would refuse without a word, so the price is checked here to give the player a
    // reason.
    if (!worldGroup->CanAddPos()) {
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    SoundMgr::PlaySound(SoundType::cost);
    worldGroup->AddPos();
    // The list must have its new cell, and the buy cell its next price, before the scrolling and
    // the zoom below: Cells().back() is meant to be the position just bought.
    Refresh();
    scroll->ScrollTo(scroll->MaxOffset()); // the new position and the next price stay in view
    ZoomMgr::Zoom(*jqUILoopList->Cells().back()->ItemGO, NewCellPopTime, 0.5f, 1.1f, 1);
}

} // namespace tide
