// One reward of a chest as a card: a manager with its pieces, or a pile of cash.
#pragma once

#include "cards/windows/CardFace.h"
#include "framework/windows/Panel.h"

namespace tide {

class Label;
struct ChestRewardData;

class ChestRewardView final : public Panel {
public:
    /// `piecesFormat` writes a number of pieces.
    ChestRewardView(SceneObject& card, Image& rewardIcon, Label& amount, std::string_view piecesFormat);

    void SetData(const ChestRewardData& reward);

    const CardFace face;

private:
    Image& imgRewardIcon;
    Label& txtReward;
    SceneObject& newMark;
    std::string_view piecesFormat;
};

} // namespace tide
