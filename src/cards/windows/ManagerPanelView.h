// The cell of one position: the manager who holds it, or an invitation to hire one.
#pragma once

#include "cards/windows/ManagerCell.h"

#include <vector>

namespace tide {

class ManagerPosInfo;

class ManagerPanelView final : public ManagerCell {
public:
    explicit ManagerPanelView(SceneObject& cell);

    void SetData(ManagerPosInfo& position);
    void Refresh();

private:
    void ShowSkills();

    ManagerPosInfo* posInfo = nullptr;
    SceneObject& add;
    SceneObject& slider;
    SceneObject& skills;
    std::vector<Image*> skillIcons;
};

} // namespace tide
