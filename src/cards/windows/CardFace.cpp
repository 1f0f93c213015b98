/*
 * Finds a cell's three images once and repaints them for a card or for cash. It keeps references
 * into the cell, so the cell must outlive it.
 */
#include "cards/windows/CardFace.h"

#include "cards/ManagerCardMgr.h"
#include "framework/tools/Util.h"

namespace tide {
namespace {

constexpr std::string_view BackdropAtlas = "UI/charIconBg";

} // namespace

// The portrait is looked up under the backdrop, so backdrop must stay declared before it.
CardFace::CardFace(const SceneObject& cell, std::string_view backdropPath)
    : plate(cell.At<Image>("bg")), backdrop(cell.At<Image>(backdropPath)), portrait(backdrop.Object().At<Image>("Icon"))
{
}

void CardFace::Show(const RefManagerCard& card) const
{
    plate.colour = ManagerCardMgr::GetBGRarityColor(card.Rarity);
    Util::SetSprite(&backdrop, ManagerCardMgr::GetRarityBG(card.Rarity), BackdropAtlas);
    Util::SetSprite(&portrait, card.IconStr, "UI/charIcon");
}

void CardFace::ShowCash() const
{
    // Cash borrows the plate colour of a common card.
    plate.colour = ManagerCardMgr::GetBGRarityColor(ManagerCardRarity::Common);
    Util::SetSprite(&backdrop, "charBg01", BackdropAtlas);
    Util::SetSprite(&portrait, "money31");
}

} // namespace tide
