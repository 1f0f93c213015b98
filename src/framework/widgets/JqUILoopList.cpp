/*
 * Scrolls a long list with few item copies by moving them between cells, one per item. Init must
 * run first, since it finds the scroll view and template used elsewhere. ShowList sets the number
 * of cells; RefreshList then lends copies from itemPool to those in range and takes back the rest,
 * as it also does on scrolling after InitMsg.
 */
#include "framework/widgets/JqUILoopList.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <utility>

namespace tide {

void JqUILoopListCellView::SetChild(SceneObject& copy, Vec2 size)
{
    child = &copy;
    copy.SetParent(ItemGO, Keep::Local);
    UiRect& rect = UiRect::Of(copy);
    rect.SetAnchor(Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(size);
    rect.SetAnchoredPosition(Vec2(0));
    copy.SetActive(true);
}

SceneObject& JqUILoopListCellView::ClearChild()
{
    child->SetActive(false);
    return *std::exchange(child, nullptr);
}

void JqUILoopList::Read(const Element& element)
{
    itemTemplatePath = element.Text("itemTemplate");
    hideOffset = element.Float("hideOffset", hideOffset);
}

void JqUILoopList::Init()
{
    scrollRect = &Object().Require<ScrollView>();
    itemTemplate = &Object().At(itemTemplatePath);
    itemTemplate->SetActive(false);
    itemSize = UiRect::Of(*itemTemplate).Size();
    if (const Layout* grid = itemTemplate->Parent()->Get<Layout>(); grid && itemSize == Vec2(0))
        itemSize = grid->cellSize;
}

void JqUILoopList::InitMsg(FillCell fill)
{
    // Drops the earlier listener first, or a second call could refresh twice per scroll.
    ClearMsg();
    updateAction = std::move(fill);
    scrollListener = scrollRect->onScroll.Add([this] { ScrollRectDrag(); });
}

void JqUILoopList::ClearMsg()
{
    scrollRect->onScroll.Remove(scrollListener);
    updateAction = {};
}

void JqUILoopList::ShowList(int count)
{
    while (std::ssize(inUseCellList) < count)
        AddCellView();
    // A count of -1 is taken as 0, so back() is not called on an empty list.
    while (std::ssize(inUseCellList) > std::max(count, 0))
        RecycleCellView(*inUseCellList.back());
}

JqUILoopListCellView& JqUILoopList::AddCellView(SceneObject* parent)
{
    parent = parent ? parent : itemTemplate->Parent();
    // A deque that grows at its end leaves its elements in place, so the stored cell pointers stay
    // valid.
    if (cellPool.empty())
        cellPool.push_back(&allCells.emplace_back(JqUILoopListCellView{&SceneObject::Create("cell", parent)}));
    JqUILoopListCellView& cell = *cellPool.front();
    cellPool.pop_front();

    cell.index = static_cast<int>(inUseCellList.size());
    inUseCellList.push_back(&cell);
    cell.ItemGO->SetParent(parent, Keep::Local);
    cell.ItemGO->SetAsLastSibling(); // a reused cell would otherwise stand out of its item's order
    UiRect::Of(*cell.ItemGO).SetSize(itemSize);
    cell.ItemGO->SetActive(true);
    return cell;
}

void JqUILoopList::RecycleCellView(JqUILoopListCellView& cell)
{
    // Pooled twice, a cell would later serve two items at once.
    if (std::erase(inUseCellList, &cell) == 0)
        return;
    // Keeps index equal to the place in the list: when cell 2 of 0 to 4 goes, the old 3 and 4
    // become 2 and 3.
    for (int i = cell.index; i < std::ssize(inUseCellList); ++i)
        inUseCellList[i]->index = i;
    // A copy it holds goes with it, so a reused cell can show old content until a refresh with
    // refreshData.
    cell.ItemGO->SetActive(false);
    cellPool.push_back(&cell);
}

void JqUILoopList::RefreshList(bool refreshData)
{
    if (Layout* layout = itemTemplate->Parent()->Get<Layout>(); layout && refreshData)
        layout->Arrange(); // new cells have no place yet

    for (std::size_t i = 0; i < inUseCellList.size(); ++i) {
        JqUILoopListCellView& cell = *inUseCellList[i];
        if (cell.ItemGO->IsShown() && InRange(*cell.ItemGO)) {
            // Read before SetChild, which makes child non-null.
            const bool needsFill = refreshData || !cell.child;
            if (!cell.child)
                cell.SetChild(GetItemView(), itemSize);
            if (needsFill && updateAction)
                updateAction(cell);
        } else if (cell.child) {
            itemPool.push_back(&cell.ClearChild());
        }
    }
}

bool JqUILoopList::InRange(const SceneObject& cell) const
{
    // Summed from local positions: world ones mean nothing while the window's scale is zero, as it pops up.
    Vec3 position(0);
    // Each step applies its own scale to the sum so far: 100 inside a parent at 20 with scale 0.5
    // gives 70.
    for (const SceneObject* step = &cell; step && step != &Object(); step = step->Parent())
        position = step->LocalPosition() + step->LocalScale() * position;

    const int axis = scrollRect->vertical ? 1 : 0;
    const Box view = scrollRect->Rect().LocalBox();
    // With a view from -300 to 300 and an offset of 75, a middle at 370 is in range and one at 375
    // is not.
    return position[axis] > view.min[axis] - hideOffset && position[axis] < view.max[axis] + hideOffset;
}

SceneObject& JqUILoopList::GetItemView()
{
    if (itemPool.empty())
        return itemTemplate->Copy(itemTemplate->Parent());
    SceneObject& copy = *itemPool.back();
    itemPool.pop_back();
    return copy;
}

} // namespace tide
