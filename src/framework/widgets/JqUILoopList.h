// A scrolling list that keeps an empty placeholder for every item, which the content's layout places, and lends a
// copy of the item template only to those near the view. Unlike the engine's RecyclingList it can share its content
// with other children and lie in a grid.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"

#include <deque>
#include <functional>
#include <vector>

namespace tide {

class Element;
class ScrollView;

struct JqUILoopListCellView {
    /// Shows a copy of the item template in the middle of the cell.
    void SetChild(SceneObject& copy, Vec2 size);
    /// Hides the copy and hands it back.
    SceneObject& ClearChild();

    SceneObject* ItemGO = nullptr; ///< the placeholder
    SceneObject* child = nullptr;  ///< the copy that it holds, if any
    int index = 0;                 ///< of its item
};

/// It sits beside a ScrollView.
class JqUILoopList final : public Component {
public:
    using FillCell = std::function<void(JqUILoopListCellView&)>;

    void Read(const Element& element);
    /// Takes the item template from the path that the window's template gives, and hides it.
    void Init();
    /// From now on scrolling fills the cells that come into range.
    void InitMsg(FillCell fill);
    void ClearMsg();

    /// Adds cells, or recycles the last ones, until there are `count`. Follow it with `RefreshList(true)`.
    void ShowList(int count);
    /// Without a parent the cell goes beside the item template.
    JqUILoopListCellView& AddCellView(SceneObject* parent = nullptr);
    void RecycleCellView(JqUILoopListCellView& cell);
    const std::vector<JqUILoopListCellView*>& Cells() const { return inUseCellList; }

    /// Lends copies to the cells in range and takes them back from the rest. A cell is filled when it gets its copy;
    /// with `refreshData` every cell in range is.
    void RefreshList(bool refreshData);
    bool InRange(const SceneObject& cell) const;

    std::string itemTemplatePath;
    float hideOffset = 75; ///< canvas units beyond the view's edges within which a cell's middle is in range

private:
    void ScrollRectDrag() { RefreshList(false); }
    /// A free copy of the item template.
    SceneObject& GetItemView();

    ScrollView* scrollRect = nullptr;
    SceneObject* itemTemplate = nullptr;
    Vec2 itemSize{0};
    FillCell updateAction;
    ListenerId scrollListener = 0;

    std::deque<JqUILoopListCellView> allCells;
    std::vector<JqUILoopListCellView*> inUseCellList;
    std::deque<JqUILoopListCellView*> cellPool;
    std::vector<SceneObject*> itemPool;
};

} // namespace tide
