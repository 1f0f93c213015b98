/*
 * Lets the player choose a card for one position. OpenWindow stores the position and its cards
 * before the window opens, since OnPreOpen sizes the list from them, and FillCell fills rows as
 * the list asks for them. A row's button comes back through SelectCard, which writes to the stored
 * position.
 */
#include "cards/windows/ManagersWindow.h"

#include "cards/Hooks.h"
#include "cards/ManagerCardMgr.h"
#include "cards/windows/ManagerPositionWindow.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "monetisation/JqAdMgr.h"

namespace tide {

void ManagersWindow::OpenWindow(ManagerPosInfo& position)
{
    ManagersWindow& window = Instance();
    window.posInfo = &position;
    window.infoList = ManagerCardMgr::Instance().GetTypeList(position.type, position.worldID);
    WindowMgr::OpenWindow<ManagersWindow>();
}

void ManagersWindow::SelectCard(const ManagerCardInfo& card)
{
    posInfo->AssignMgr(card.refCard.Index);
    CloseWindow();
}

void ManagersWindow::InitCtrl()
{
    Bind(tutorialTr, "Root/bg/Tutorial");
    tutorialTr->SetActive(false);
    Bind(list, "Root/bg/Box_Managers");
    list->SetFill([this](SceneObject& cell, int id) { FillCell(cell, id); });
    Bind(getManagers, "Root/bg/Getmanager");
    getManagersPos = getManagers->AnchoredPosition();

    OnClick("Root/bg/Title/Btn_closed", &ManagersWindow::CloseWindow);
    OnClick("Root/bg/Getmanager/Btn", &ManagersWindow::GoToChests);
}

void ManagersWindow::OnPreOpen()
{
    list->View().ScrollToStart();
    list->ShowList(static_cast<int>(infoList.size()));
    PlaceGetManagers();
}

void ManagersWindow::InitMsg()
{
    Listen(SendType::MgrCardAssignChange, list, &RecyclingList::RefreshVisible);
    Listen(SendType::OnBannerShow, &ManagersWindow::PlaceGetManagers);
}

void ManagersWindow::OnUpdate()
{
    // The guide's hand points at the first card, and shrinks away as that is scrolled out from under it.
    constexpr float ShrinkDistance = 60; // canvas units
    // At an offset of 15 the hand has a scale of 0.75, and from 60 on it has none.
    if (tutorialTr->IsActive())
        tutorialTr->SetLocalScale(1 - Clamp01(list->View().Offset() / ShrinkDistance));
}

void ManagersWindow::FillCell(SceneObject& cell, int id)
{
    // The list reuses its cells, so a view is built when a cell first turns up and is found by the
    // cell's address from then on.
    ManagerView& view = viewList.try_emplace(&cell, cell).first->second;
    // Row ids start at 1 and the vector at 0; at() throws on an id outside the list.
    view.SetData(*infoList.at(static_cast<std::size_t>(id - 1)));
}

void ManagersWindow::PlaceGetManagers()
{
    // Measured from the position noted in InitCtrl, so that repeated banner messages do not add
    // up.
    getManagers->SetAnchoredPosition(getManagersPos + Vec2(0, JqAdMgr::Instance().GetBannerHeight()));
}

void ManagersWindow::GoToChests()
{
    WindowMgr::CloseWindow<ManagerPositionWindow>();
    CloseWindow();
    CardHooks::Instance().openChestShop();
}

} // namespace tide
