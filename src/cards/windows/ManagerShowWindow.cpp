/*
 * Shows one card enlarged. The static opener stores the card and the starting level in the
 * window's single instance before it asks for the window, because OnPreOpen reads both. OnPreOpen
 * fills in the pictures and texts and sets the bar to its start; OnOpen then sets it counting.
 */
#include "cards/windows/ManagerShowWindow.h"

#include "cards/ManagerCardMgr.h"
#include "framework/tables/TextRows.h"
#include "framework/tools/Util.h"

namespace tide {

void ManagerShowWindow::OpenWindow(const ManagerCardInfo& card, int lastLv)
{
    Instance().cardInfo = &card;
    Instance().lastLv = lastLv;
    WindowMgr::OpenWindow<ManagerShowWindow>();
}

void ManagerShowWindow::InitCtrl()
{
    bar.emplace(At<Image>("Root/bg/Level/slider"), At<Label>("Root/bg/Level/levelbg/txtLevel"),
                At<Label>("Root/bg/Level/txtCount"));
    Bind(imgPlate, "Root/bg/Plate");
    Bind(imgBackdrop, "Root/bg/show_manager");
    Bind(imgShadow, "Root/bg/show_manager/icon_shadow");
    Bind(imgIcon, "Root/bg/show_manager/icon_shadow/icon");
    Bind(txtName, "Root/bg/Title/txtName");
    Bind(txtRarity, "Root/bg/Rarity/Text");
    Bind(welcome, "Root/Welcome");
    OnClick("Root/bg/Btn_great", &ManagerShowWindow::CloseWindow);
}

void ManagerShowWindow::OnPreOpen()
{
    if (!cardInfo) {
        CloseWindow();
        return;
    }
    const RefManagerCard& row = cardInfo->refCard;
    imgPlate->colour = ManagerCardMgr::GetBGRarityColor(row.Rarity);
    Util::SetSprite(imgBackdrop, ManagerCardMgr::GetRarityBG(row.Rarity), "UI/charIconBg");
    for (Image* figure : {imgShadow, imgIcon})
        Util::SetSprite(figure, row.IconStr + "_1", "Char");
    txtName->SetText(row.Name);
    txtRarity->SetText(RefLanguage::GetValue(EnumName(row.Rarity)));
    welcome->SetActive(lastLv == 0);

    // A negative level means no count, and the bar stands at the card's present progress. With a
    // lastLv of 2 and a card now at level 4, it starts empty at level 2, and OnOpen fills it twice
    // before it goes on to the pieces.
    if (lastLv < 0)
        bar->Show(cardInfo->Progress());
    else
        bar->ShowStart(lastLv, cardInfo->Progress());
}

void ManagerShowWindow::OnOpen()
{
    if (lastLv >= 0) // in full view, so that no level is counted while the window is still fading in
        bar->CountTo(cardInfo->Progress());
}

} // namespace tide
