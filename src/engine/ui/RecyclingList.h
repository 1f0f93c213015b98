// A vertical list of equal rows that has objects only for the rows in view. It sits beside a ScrollView, whose content
// holds the hidden model of a cell as its first child. Ids count from 1.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiRect.h"

#include <functional>
#include <vector>

namespace tide {

class ScrollView;

class RecyclingList final : public UiComponent {
public:
    using FillCell = std::function<void(SceneObject& cell, int id)>;

    RecyclingList() = default;
    /// Copies the measures only; a list is copied before it has cells.
    RecyclingList(const RecyclingList& other) : UiComponent(other), spacing(other.spacing), padding(other.padding) {}

    float spacing = 0;
    Margins padding;

    /// Called with a shown cell whenever it is given a row, and on a refresh.
    void SetFill(FillCell callback) { fill = std::move(callback); }

    /// Makes the list that long and fills the cells in view at once. The scroll position is kept where it can be.
    void ShowList(int rows);
    int Count() const { return count; }

    void RefreshVisible();
    /// Does nothing for a row out of view.
    void RefreshCell(int id);
    /// Null for a row out of view. After a scroll the cells catch up in the layout step, or at once in ShowList.
    SceneObject* FindCell(int id) const;

    ScrollView& View() const;

    void OnCreate() override;

private:
    static constexpr int NoRow = 0;

    struct Cell {
        Handle<SceneObject> object;
        int id = NoRow;
    };

    SceneObject& Model() const;
    float Pitch() const;
    /// The first and the last; the last is the lower for an empty list.
    std::pair<int, int> IdsInView() const;
    void ReleaseOutOfView();
    void FollowScroll();
    void GiveCell(int id);

    FillCell fill;
    int count = 0;
    std::vector<Cell> cells;
};

} // namespace tide
