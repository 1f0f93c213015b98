// What a position's cell and a row of the picker share: a card's face, its piece bar, and the magnifier.
#pragma once

#include "cards/windows/CardFace.h"
#include "cards/windows/PieceBar.h"
#include "framework/windows/Panel.h"

namespace tide {

class Image;
class ManagerCardInfo;
struct RefManagerCardSkill;

class ManagerCell : public Panel {
protected:
    explicit ManagerCell(SceneObject& cell);

    void ShowCard(ManagerCardInfo& card);
    static void ShowSkillIcon(Image& icon, const RefManagerCardSkill& skill);

    ManagerCardInfo* cardInfo = nullptr; ///< the card last shown
    const CardFace face;

private:
    PieceBar bar;
    SceneObject& magnifier;
};

} // namespace tide
