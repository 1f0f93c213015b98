// Places an object's shown children in a row, a column or a grid, once a frame while it is shown.
#pragma once

#include "engine/ui/UiRect.h"

namespace tide {

enum class Flow { Row, Column, Grid };

class Layout final : public UiComponent {
public:
    Flow flow = Flow::Row;
    Vec2 spacing{0};
    Margins padding;
    Vec2 align{0.5f}; // where the children gather: (0, 0) is the bottom left
    bool reversed = false;
    bool fitsWidth = false, fitsHeight = false; // that side of the rectangle follows the children

    Vec2 cellSize{0}; // a grid gives its children this size
    int columns = 0;  // of a grid; zero for as many as fit

    /// Does the frame's work now, for code that needs the places at once.
    void Arrange();

    void OnShow() override;
    void OnHide() override;

private:
    template <class Visit>
    void ForEachItem(Visit visit) const;
    /// Fits the rectangle to content of that size, and returns where the content goes.
    Box Enclose(Vec2 content);
    void ArrangeLine(int axis);
    void ArrangeGrid();

    RosterSlot slot;
};

} // namespace tide
