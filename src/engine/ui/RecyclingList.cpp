/*
 * Moves a pool of cell objects along the content as it scrolls. A cell whose row leaves the view
 * is hidden and marked free; a row that enters takes a free cell, or a new copy of the model if
 * there is none, and is then filled. ShowList does this at once after setting the content's
 * length, and later the view's onScroll does it. Rows are equally high, so the scroll offset alone
 * tells which ids are in view.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace tide {

ScrollView& RecyclingList::View() const
{
    return Object().Require<ScrollView>();
}

SceneObject& RecyclingList::Model() const
{
    return View().Content().Object().Child(0);
}

float RecyclingList::Pitch() const
{
    // At least 1, as IdsInView divides by it.
    return std::max(UiRect::Of(Model()).Size().y + spacing, 1.f);
}

void RecyclingList::OnCreate()
{
    View().onScroll.Add([this] { FollowScroll(); });
}

void RecyclingList::ShowList(int rows)
{
    count = std::max(rows, 0);
    ScrollView& view = View();
    UiRect& content = view.Content();
    // The last row has no spacing after it: ten rows of 40 spaced by 10 take 490, plus the
    // padding.
    content.SetSize({content.Size().x, std::max(Pitch() * float(count) - spacing, 0.f) + padding.Total().y});
    if (view.Offset() > view.MaxOffset())
        view.ScrollTo(view.MaxOffset());

    // The order saves work: rows that are gone are not refreshed, and cells handed out by
    // FollowScroll are filled only once.
    ReleaseOutOfView();
    RefreshVisible();
    FollowScroll();
}

void RecyclingList::RefreshVisible()
{
    // By index, since the fill callback may call ShowList and make the vector grow.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].id != NoRow)
            RefreshCell(cells[i].id);
}

void RecyclingList::RefreshCell(int id)
{
    if (SceneObject* cell = FindCell(id); cell && fill)
        fill(*cell, id);
}

SceneObject* RecyclingList::FindCell(int id) const
{
    const auto cell = std::ranges::find(cells, id, &Cell::id);
    // Free cells carry NoRow as their id, so a search for it would find one of them.
    return id != NoRow && cell != cells.end() ? cell->object.Get() : nullptr;
}

std::pair<int, int> RecyclingList::IdsInView() const
{
    const float top = View().Offset() - padding.top, pitch = Pitch();
    const auto idAt = [&](float distance) { return int(std::floor(distance / pitch)) + 1; };
    // With a pitch of 50, an offset of 120 and a view 200 high, without padding, these are rows 3
    // to 7. An empty list gives 1 and 0, so loops over the range do nothing.
    return {std::max(idAt(top), 1), std::min(idAt(top + Rect().Size().y), count)};
}

void RecyclingList::ReleaseOutOfView()
{
    const auto [first, last] = IdsInView();
    for (Cell& cell : cells) {
        if (cell.id != NoRow && (cell.id < first || cell.id > last)) {
            cell.id = NoRow;
            cell.object->SetActive(false);
        }
    }
}

void RecyclingList::FollowScroll()
{
    ReleaseOutOfView();
    const auto [first, last] = IdsInView();
    for (int id = first; id <= last; ++id)
        if (!FindCell(id))
            GiveCell(id);
}

void RecyclingList::GiveCell(int id)
{
    UiRect& content = View().Content();
    auto cell = std::ranges::find(cells, NoRow, &Cell::id);
    if (cell == cells.end()) {
        cell = cells.insert(cell, {&Model().Copy(&content.Object())});
        UiRect::Of(*cell->object).SetAnchor({0.5f, 1}); // so that it stays put when the list's length changes
    }
    // Set before the fill, because RefreshCell finds the cell by its id.
    cell->id = id;

    SceneObject& object = *cell->object;
    UiRect& rect = UiRect::Of(object);
    const Box room = content.LocalBox().Inside(padding);
    rect.PlaceCorner({room.Centre().x - rect.Size().x / 2, room.max.y - Pitch() * float(id - 1) - rect.Size().y});
    object.SetActive(true);
    RefreshCell(id);
}

} // namespace tide
