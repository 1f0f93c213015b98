// The upgrade window's list of levels.
#pragma once

#include "framework/windows/Panel.h"

#include <span>

namespace tide {

class LVInfo;
class RecyclingList;

class UpgreadePanal final : public Panel {
public:
    UpgreadePanal(SceneObject& box, std::function<void(LVInfo&)> onBuy);

    /// Shows those levels, from the top.
    void Open(std::span<LVInfo* const> levels);
    void OnMoneyChange();
    /// How much of the box the rows leave empty, in canvas units; negative when they overflow it.
    float SpareHeight() const;
    /// The row with that id, counted from 1; null while it is out of view.
    SceneObject* Cell(int id) const;

private:
    RecyclingList& circularScroll;
    std::span<LVInfo* const> list;
};

} // namespace tide
