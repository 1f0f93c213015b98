/*
 * Shows one position in one of two states, held or empty, and opens the picker for it on a click.
 * SetData chooses the position and must come before Refresh or a click, as both use posInfo.
 */
#include "cards/windows/ManagerPanelView.h"

#include "cards/ManagerCardInfo.h"
#include "cards/ManagerPosInfo.h"
#include "cards/windows/ManagersWindow.h"
#include "engine/ui/Image.h"

namespace tide {
namespace {

constexpr Colour EmptyColour = Colour::Hex(0x98EEC4);

} // namespace

ManagerPanelView::ManagerPanelView(SceneObject& cell)
    : ManagerCell(cell), add(At("Add")), slider(At("Slider")), skills(At("Skills"))
{
    // The icons are gathered once; the number of children under "Skills" sets how many skills can
    // be shown.
    for (const SceneObject* slot : skills.Children())
        skillIcons.push_back(&slot->At<Image>("Image"));
    OnClick("", [this] { ManagersWindow::OpenWindow(*posInfo); });
}

void ManagerPanelView::SetData(ManagerPosInfo& position)
{
    posInfo = &position;
    Refresh();
}

void ManagerPanelView::Refresh()
{
    ManagerCardInfo* card = posInfo->Card();
    for (SceneObject* part : {&face.backdrop.Object(), &slider, &skills})
        part->SetActive(card != nullptr);
    add.SetActive(card == nullptr);

    if (card) {
        // ShowCard sets cardInfo, which ShowSkills then reads.
        ShowCard(*card);
        ShowSkills();
    } else {
        face.plate.colour = EmptyColour;
    }
}

void ManagerPanelView::ShowSkills()
{
    for (std::size_t i = 0; i < skillIcons.size(); ++i) {
        const bool used = i < cardInfo->skillList.size();
        // The whole slot is switched, not just its icon: a card with 2 skills in a cell of 3 slots
        // hides the third.
        skillIcons[i]->Object().Parent()->SetActive(used);
        if (used)
            ShowSkillIcon(*skillIcons[i], *cardInfo->skillList[i]);
    }
}

} // namespace tide
