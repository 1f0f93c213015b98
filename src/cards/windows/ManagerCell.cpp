/*
 * Fills the parts common to cells that show a card, and opens the card's own window from the
 * magnifier.
 */
#include "cards/windows/ManagerCell.h"

#include "cards/ManagerCardInfo.h"
#include "cards/windows/ManagerShowWindow.h"
#include "framework/tools/Util.h"

namespace tide {

// The click reads cardInfo when it happens, so it follows the card last shown and needs ShowCard
// to have run.
ManagerCell::ManagerCell(SceneObject& cell)
    : Panel(cell), face(cell, "ManagerIcon"),
      bar(At<Image>("Slider/imgFill"), At<Label>("Slider/Lv/Text"), At<Label>("Slider/Text")),
      magnifier(OnClick("ManagerIcon/magnifier", [this] { ManagerShowWindow::OpenWindow(*cardInfo); }).Object())
{
}

void ManagerCell::ShowCard(ManagerCardInfo& card)
{
    cardInfo = &card;
    face.Show(card.refCard);
    bar.Show(card.Progress());
    // Hidden for a locked card, which therefore cannot be opened from here.
    magnifier.SetActive(card.IsUnlock());
}

void ManagerCell::ShowSkillIcon(Image& icon, const RefManagerCardSkill& skill)
{
    Util::SetSprite(&icon, skill.IconStr, "UI/skillIcon");
}

} // namespace tide
