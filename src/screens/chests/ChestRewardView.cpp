/*
 * Fills one card with a chest reward, either a manager with its pieces or cash.
 */
#include "screens/chests/ChestRewardView.h"

#include "engine/core/Numbers.h"
#include "framework/tables/CardRows.h"
#include "framework/tools/AcNumMgr.h"
#include "framework/tools/Util.h"
#include "screens/chests/OpenedChest.h"

namespace tide {

// The format is held as a view, so its text must outlive this object.
ChestRewardView::ChestRewardView(SceneObject& card, Image& rewardIcon, Label& amount, std::string_view piecesFormat)
    : Panel(card), face(card, "iconBG"), imgRewardIcon(rewardIcon), txtReward(amount), newMark(At("New")),
      piecesFormat(piecesFormat)
{
}

void ChestRewardView::SetData(const ChestRewardData& reward)
{
    newMark.SetActive(reward.IsNewCard());
    Util::SetSprite(&imgRewardIcon, reward.IsCard() ? "cardIcon" : "Icon_gold");
    if (reward.IsCard()) {
        face.Show(RefManagerCard::Require(reward.rewardID));
        // Cash and pieces share one double field; pieces are turned into an int for the format,
        // while cash goes through ACNum.
        Util::SetText(&txtReward, piecesFormat, ToInt(reward.rewardCount));
    } else {
        face.ShowCash();
        txtReward.SetText(AcNumMgr::ACNum(reward.rewardCount));
    }
}

} // namespace tide
