// One row of the picker: a card, its first skill, and the button that hires it or sends it home.
#pragma once

#include "cards/windows/ManagerCell.h"

#include <string>

namespace tide {

class ManagerView final : public ManagerCell {
public:
    explicit ManagerView(SceneObject& cell);

    void SetData(ManagerCardInfo& card);

    /// 0.125 gives "12.5%", and 0.05 "5%".
    static std::string EffectText(float effect);

private:
    void ShowSkill(const RefManagerCardSkill& skill);
    void HireOrReset();

    SceneObject& mask;
    Image& imgHire;
    Image& imgSkill;
    Label& txtHire;
    Label& txtName;
    Label& txtTitle;
    Label& txtDesc;
    Label& txtCur;
    Label& txtNext;
};

} // namespace tide
