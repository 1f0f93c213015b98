/*
 * Lays out the active, non-floating children of an object in two passes over the same items: the
 * first measures or counts them, the second puts each in its place. Between the passes Enclose may
 * resize the object's own rectangle, and returns the block that the items fill. While shown, a
 * layout is listed with the stage and noted on its rectangle, which is how an outer row or column
 * finds an inner layout to arrange first.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiStage.h"

#include <algorithm>

namespace tide {

void Layout::Arrange()
{
    if (flow == Flow::Grid)
        ArrangeGrid();
    else
        ArrangeLine(flow == Flow::Row ? 0 : 1);
}

void Layout::OnShow()
{
    Rect().parts.layout = this;
    UiStage::Instance().layouts.Add(*this, slot);
}

void Layout::OnHide()
{
    Rect().parts.layout = nullptr;
    UiStage::Instance().layouts.Remove(slot);
}

template <class Visit>
void Layout::ForEachItem(Visit visit) const
{
    const auto& children = Object().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[reversed ? children.size() - 1 - i : i];
        UiRect* rect = child.IsActive() ? child.Get<UiRect>() : nullptr;
        if (rect && !rect->floating)
            visit(*rect);
    }
}

Box Layout::Enclose(Vec2 content)
{
    const Vec2 needed = content + padding.Total(), size = Rect().Size();
    Rect().SetSize({fitsWidth ? needed.x : size.x, fitsHeight ? needed.y : size.y});
    const Vec2 corner = Rect().LocalBox().Inside(padding).PointAt(align) - content * align;
    return {corner, corner + content};
}

void Layout::ArrangeLine(int axis)
{
    const int across = 1 - axis;
    Vec2 content(0);
    float gap = 0;
    ForEachItem([&](UiRect& item) {
        // An inner layout that follows its children must settle before its size is read below, or
        // this line would be measured with old sizes.
        if (Layout* inner = item.parts.layout; inner && (inner->fitsWidth || inner->fitsHeight))
            inner->Arrange();
        content[axis] += gap + item.Size()[axis];
        content[across] = std::max(content[across], item.Size()[across]);
        // The first item adds no gap, so widths 10, 20 and 30 with a spacing of 5 make 70.
        gap = spacing[axis];
    });

    const Box block = Enclose(content);
    float taken = 0;
    ForEachItem([&](UiRect& item) {
        const Vec2 size = item.Size();
        Vec2 corner = block.PointAt(align) - size * align;
        // Y grows upwards, so a column starts at the block's top and goes down by each item's
        // height to reach its lower corner.
        corner[axis] = flow == Flow::Row ? block.min.x + taken : block.max.y - taken - size.y;
        item.PlaceCorner(corner);
        taken += size[axis] + spacing[axis];
    });
}

void Layout::ArrangeGrid()
{
    int count = 0;
    ForEachItem([&](UiRect&) { ++count; });

    const Vec2 pitch = cellSize + spacing;
    // The last column has no spacing after it, so one is added here: 320 units hold (320 + 10) /
    // 110 = 3 cells of 100 spaced by 10.
    const float room = Rect().Size().x - padding.Total().x + spacing.x;
    constexpr float Rounding = 0.01f;
    const int fitting = pitch.x > 0 ? int((room + Rounding) / pitch.x) : 1;
    // At least one, even with no items, since the next line divides by it.
    const int across = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
    const int down = (count + across - 1) / across;

    // Without items there are no rows, and the height would come out as minus the spacing but for
    // the limit at zero.
    const Box block = Enclose(glm::max(pitch * Vec2(across, down) - spacing, 0.f));
    int index = 0;
    ForEachItem([&](UiRect& item) {
        const int column = index % across, row = index / across;
        item.SetSize(cellSize);
        item.PlaceCorner(Vec2(block.min.x, block.max.y - cellSize.y) + pitch * Vec2(column, -row));
        ++index;
    });
}

} // namespace tide
