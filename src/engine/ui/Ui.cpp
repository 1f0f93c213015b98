/*
 * Lays out the interface and answers what lies under a screen point. Questions from the screen go
 * down: a pixel is undone through a canvas's placement and then through each child's, until TopHit
 * finds an object that catches it. Questions about an object go up through OnScreen to the nearest
 * canvas, and the placements are multiplied on the way back. UiStage supplies the canvases, their
 * order and the lists that LayOut walks.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiStage.h"

namespace tide::Ui {
namespace {

bool CatchesTaps(const UiRect& rect, bool inPressable)
{
    if (rect.taps != Taps::IfControl)
        return rect.taps == Taps::Always;
    return rect.parts.control || (rect.parts.graphic && inPressable);
}

/// The topmost hit that `accept` takes. `point` is in the object's own space.
template <class Accept>
SceneObject* TopHit(SceneObject& object, const UiRect* rect, Vec2 point, bool inPressable, const Accept& accept)
{
    const bool inside = rect && rect->LocalBox().Contains(point);
    if (rect) {
        const UiRect::Parts& parts = rect->parts;
        // A group that lets taps through takes its whole subtree out, and so does a clipping
        // rectangle that the point misses. Otherwise children are searched even where they reach
        // outside their parent.
        if ((parts.group && !parts.group->blocksTaps) || (rect->clipsChildren && !inside))
            return nullptr;
        inPressable = inPressable || (parts.control && parts.control->IsPressable());
    }

    // Later siblings lie on top, and children above their parent, so the search runs backwards and
    // tests the object itself last.
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        SceneObject* child = &object.Child(index);
        if (!child->IsActive())
            continue;
        const UiRect* childRect = child->Get<UiRect>();
        const Placement place = InParent(*child);
        // RayCast visits a nested canvas as a sheet of its own, and a placement without area has
        // no inverse for Undo.
        if ((childRect && childRect->parts.canvas) || !HasArea(place))
            continue;
        if (SceneObject* hit = TopHit(*child, childRect, place.Undo(point), inPressable, accept))
            return hit;
    }
    // `inside` is false without a rectangle, so a null `rect` is not dereferenced. When `accept`
    // refuses, the null result sends the search on to what lies beneath.
    return inside && CatchesTaps(*rect, inPressable) && accept(object) ? &object : nullptr;
}

/// From the object's space to pixels.
std::optional<Placement> OnScreen(const SceneObject& object)
{
    if (const Canvas* canvas = object.Get<Canvas>())
        return canvas->OnScreen();
    const auto parent = object.Parent() ? OnScreen(*object.Parent()) : std::nullopt;
    return parent ? std::optional(*parent * InParent(object)) : std::nullopt;
}

} // namespace

void LayOut()
{
    UiStage& stage = UiStage::Instance();
    // Fitting comes first, since a canvas that changes size moves and stretches the rectangles
    // anchored in it.
    stage.screenCanvases.ForEach([](Canvas& canvas) { canvas.FitScreen(); });

    const auto arrangeAll = [&] { stage.layouts.ForEach([](Layout& layout) { layout.Arrange(); }); };
    arrangeAll();
    bool scrolled = false;
    // Advance stands to the left of the || so that a view still advances after another has
    // scrolled.
    stage.scrollViews.ForEach(
        [&](ScrollView& view) { Guarded([&] { scrolled = view.Advance(Time::UnscaledDelta()) || scrolled; }); });
    if (scrolled)
        arrangeAll(); // for the cells that the lists have just filled
}

SceneObject* RayCast(Vec2 screenPoint)
{
    const auto sheets = UiStage::Instance().BackToFront();
    for (auto front = sheets.rbegin(); front != sheets.rend(); ++front) {
        const UiStage::Sheet& sheet = *front;
        if (!HasArea(sheet.place))
            continue;
        const UiRect& rect = sheet.canvas->Rect();
        if (SceneObject* hit =
                TopHit(rect.Object(), &rect, sheet.place.Undo(screenPoint), false, [](auto&) { return true; }))
            return hit;
    }
    return nullptr;
}

std::vector<SceneObject*> RayCastAll(const Canvas& canvas, Vec2 screenPoint, const Camera* camera)
{
    std::vector<SceneObject*> hits;
    const auto collect = [&hits](SceneObject& hit) {
        // Refusing each hit keeps TopHit searching to the end, so `hits` fills from the topmost
        // down.
        hits.push_back(&hit);
        return false;
    };
    if (const auto place = canvas.OnScreen(camera); place && HasArea(*place))
        TopHit(canvas.Object(), &canvas.Rect(), place->Undo(screenPoint), false, collect);
    return hits;
}

SceneObject* ControlAt(Vec2 screenPoint)
{
    const Control* control = Control::PressableAround(RayCast(screenPoint));
    return control ? &control->Object() : nullptr;
}

bool IsOverScrollView(Vec2 screenPoint)
{
    return ScrollView::Around(RayCast(screenPoint)) != nullptr;
}

std::optional<Vec2> ScreenPoint(const SceneObject& object)
{
    const auto place = OnScreen(object);
    const UiRect* rect = object.Get<UiRect>();
    // The centre is the local origin only for a central pivot: with pivot (0, 0) and size 100 by
    // 40 it is (50, 20).
    return place ? std::optional(place->Apply(rect ? rect->LocalBox().Centre() : Vec2(0))) : std::nullopt;
}

std::optional<Box> ScreenBox(const SceneObject& object)
{
    const UiRect* rect = object.Get<UiRect>();
    const auto place = rect ? OnScreen(object) : std::nullopt;
    return place ? std::optional(place->Bounds(rect->LocalBox())) : std::nullopt;
}

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint)
{
    const auto place = OnScreen(object);
    // Gives nothing, too, where the object or something above it is scaled to nothing.
    return place && HasArea(*place) ? std::optional(place->Undo(screenPoint)) : std::nullopt;
}

} // namespace tide::Ui
