/*
 * Fills one row of the picker with a card and handles its button. What the button does is not
 * stored: HireOrReset asks the card for its assignment again, just as SetData did for the label
 * and the colour. After a change it sends MgrCardAssignChange, on which ManagersWindow fills its
 * visible rows anew.
 */
#include "cards/windows/ManagerView.h"

#include "cards/ManagerCardMgr.h"
#include "cards/windows/ManagersWindow.h"
#include "framework/tables/TextRows.h"
#include "framework/tools/Util.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

constexpr Colour HireColour = Colour::Hex(0xA658FF);
constexpr Colour ResetColour = Colour::Hex(0xFF5858);
constexpr Colour Silhouette{0, 0, 0, 109 / 255.f};

std::string Describe(const RefManagerCardSkill& skill)
{
    // The truck speed text alone is formatted here, with the vehicle's name: "ship" in a water
    // world, "truck" in any other.
    if (skill.Skill != ManagerCardSkill::TruckSpeed)
        return skill.Desc;
    const bool afloat = FactoryMgr::Instance().GetWorldType() == WorldType::Water;
    return Format(skill.Desc, RefLanguage::GetValue(afloat ? "ship" : "truck"));
}

} // namespace

ManagerView::ManagerView(SceneObject& cell)
    : ManagerCell(cell), mask(At("mask")), imgHire(At<Image>("Btn_Hire")), imgSkill(At<Image>("ManagerIcon/tip/Image")),
      txtHire(At<Label>("Btn_Hire/Text")), txtName(At<Label>("Name")), txtTitle(At<Label>("Skills/txtTitle")),
      txtDesc(At<Label>("Skills/txtDesc")), txtCur(At<Label>("Skills/txtCur")), txtNext(At<Label>("Skills/txtNext"))
{
    OnClick("Btn_Hire", &ManagerView::HireOrReset);
}

void ManagerView::SetData(ManagerCardInfo& card)
{
    ShowCard(card);
    txtName.SetText(card.refCard.Name);
    mask.SetActive(!card.IsUnlock());
    // The colour is set both ways, because the same row is later filled with other cards, locked
    // or not.
    face.portrait.colour = card.IsUnlock() ? Colour() : Silhouette;

    const bool atWork = card.GetAssignID() != 0;
    txtHire.SetText(atWork ? "Reset" : "Hire");
    imgHire.colour = atWork ? ResetColour : HireColour;

    if (!card.skillList.empty())
        ShowSkill(*card.skillList.front());
}

std::string ManagerView::EffectText(float effect)
{
    return FormatNumber(effect * 100, "##.#") + "%";
}

void ManagerView::ShowSkill(const RefManagerCardSkill& skill)
{
    ShowSkillIcon(imgSkill, skill);
    txtTitle.SetText(EnumName(cardInfo->refCard.ManagerCardType));
    txtDesc.SetText(Describe(skill));

    const float effect = cardInfo->GetSkillEffect(skill.Skill);
    txtCur.SetText(EffectText(effect));
    // The preview adds LvMul once: an effect of 0.1 with an LvMul of 0.025 reads "10%" now and
    // "12.5%" next.
    txtNext.SetText(EffectText(effect + skill.LvMul));
}

void ManagerView::HireOrReset()
{
    ManagerCardInfo& card = *cardInfo;
    if (!card.IsUnlock())
        return;
    // An assignment of 0 means that the card is not at work; any other number is its position in
    // the current world's group.
    if (const int position = card.GetAssignID(); position != 0) {
        ManagerCardWorldGroup& world = *ManagerCardMgr::Instance().GetWorldGroup(FactoryMgr::Instance().CurWorldID());
        world.GetPos(position).AssignMgr(ManagerPosInfo::NoCard);
    } else {
        ManagersWindow::Instance().SelectCard(card);
    }
    // Sent after either branch has made its change, so that listeners read the new assignment.
    Send::SendMsg(SendType::MgrCardAssignChange, card.refCard.ManagerCardType);
}

} // namespace tide
