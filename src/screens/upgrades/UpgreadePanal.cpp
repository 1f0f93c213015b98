/*
 * Shows a span of levels in a recycling list, whose fill callback adds an `UpgradeItem` to a cell
 * the first time and reuses it afterwards.
 */
#include "screens/upgrades/UpgreadePanal.h"

#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "screens/upgrades/UpgradeItem.h"

namespace tide {

UpgreadePanal::UpgreadePanal(SceneObject& box, std::function<void(LVInfo&)> onBuy)
    : Panel(box), circularScroll(At<RecyclingList>(""))
{
    circularScroll.SetFill([this, onBuy = std::move(onBuy)](SceneObject& cell, int id) {
        UpgradeItem* item = cell.Get<UpgradeItem>();
        if (!item)
            item = &cell.Add<UpgradeItem>(cell, onBuy);
        // Ids start at 1, the span at 0.
        item->SetData(*list[id - 1], id - 1);
    });
}

void UpgreadePanal::Open(std::span<LVInfo* const> levels)
{
    // Set before the list is shown, since the fill callback reads it. The span owns nothing, so
    // the levels must outlive their display.
    list = levels;
    circularScroll.View().ScrollToStart();
    circularScroll.ShowList(static_cast<int>(list.size()));
}

void UpgreadePanal::OnMoneyChange()
{
    circularScroll.RefreshVisible();
}

float UpgreadePanal::SpareHeight() const
{
    // A box of 600 with rows of 450 gives 150.
    return circularScroll.Rect().Size().y - circularScroll.View().Content().Size().y;
}

SceneObject* UpgreadePanal::Cell(int id) const
{
    return circularScroll.FindCell(id);
}

} // namespace tide
