// What the rows of the mission panel and of the mission window have in common: each shows one slot.
#pragma once

#include "framework/windows/Panel.h"

namespace tide {

class Image;
class Label;
class MissionInfo;

class MissionRow : public Panel {
public:
    /// Shows the slot's goal and reward; null hides the row. `Refresh` follows its progress from then on.
    virtual void SetData(MissionInfo* slot);
    void Refresh();

    MissionInfo* missionInfo = nullptr;

protected:
    struct Paths {
        std::string_view desc, icon, reward, fill;
    };

    MissionRow(SceneObject& row, const Paths& paths);
    ~MissionRow() = default;

    virtual void ShowState(const MissionInfo& slot) = 0;
    /// Pays a mission that is met, with a diamond flying from `source` for each one of its reward.
    void Collect(const SceneObject& source);

    Label& txtDesc;
    Image& imgIcon;
    Label& txtReward;
    Image& imgFill;
};

} // namespace tide
