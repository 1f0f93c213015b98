#include "views/camera/ClearFraming.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tide {
namespace {

constexpr float Tolerance = 1e-3f; // pixels by which two boxes may overlap and still count as clear of each other
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// Whether `value` lies inside the span by more than the tolerance.
bool Inside(float low, float high, float value)
{
    return low + Tolerance < value && value < high - Tolerance;
}

/// The box of the shifts of `sign` that put it over `bar`: those inside it by more than the tolerance do.
std::optional<Box> ShiftsOver(const Box& sign, const Box& bar)
{
    const Vec2 thinnest = glm::min(sign.Size(), bar.Size());
    if (thinnest.x <= Tolerance || thinnest.y <= Tolerance)
        return std::nullopt;
    return Box{bar.min - sign.max, bar.max - sign.min};
}

/// The shifts that leave the problem unsolved: those inside one of these boxes by more than the tolerance.
class Forbidden {
public:
    explicit Forbidden(const FramingProblem& problem)
    {
        const float margin = problem.margin;
        constexpr std::size_t ScreenEdges = 4;
        boxes.reserve(problem.bars.size() + problem.covers.size() + ScreenEdges +
                      problem.others.size() * (problem.bars.size() + ScreenEdges));
        if (const std::optional<Box>& framed = problem.framed) {
            const Box kept = framed->Grown(margin);
            // The shifts that keep the framed box whole on the screen inside the margin; the rest of the plane is four
            // boxes around them, beyond which no other box forbids anything more.
            const Box whole{problem.screen.min - kept.min, problem.screen.max - kept.max};
            Add(Box{Vec2(-Unlimited), {whole.min.x, Unlimited}});
            Add(Box{{whole.max.x, -Unlimited}, Vec2(Unlimited)});
            Add(Box{Vec2(-Unlimited), {Unlimited, whole.min.y}});
            Add(Box{{-Unlimited, whole.max.y}, Vec2(Unlimited)});
            reach = whole.Grown(2 * Tolerance);
            for (const std::span<const Box> bars : {problem.bars, problem.covers}) {
                for (const Box& bar : bars)
                    Add(ShiftsOver(kept, bar));
            }
        }
        // Another sign may go under a bar, or over the screen's edge, only where it is off the screen.
        for (const Box& other : problem.others) {
            const std::optional<Box> onScreen = ShiftsOver(other, problem.screen);
            if (!onScreen)
                continue;
            const Box kept = other.Grown(margin);
            for (const Box& bar : problem.bars) {
                if (const std::optional<Box> over = ShiftsOver(kept, bar))
                    Add(over->Overlap(*onScreen));
            }
            if (problem.othersWhole)
                AddCut(*onScreen, {problem.screen.min - kept.min, problem.screen.max - kept.max});
        }
        std::ranges::sort(boxes, {}, [](const Box& box) { return box.min.y; });
    }

    /// The shifts along x at which a best shift may lie: where the edge of some box is, or the one wanted.
    std::vector<float> Across(float wanted) const
    {
        std::vector<float> across;
        across.reserve(2 * boxes.size() + 1);
        across.push_back(wanted);
        for (const Box& box : boxes) {
            for (const float edge : {box.min.x, box.max.x}) {
                if (std::isfinite(edge) && reach.min.x <= edge && edge <= reach.max.x)
                    across.push_back(edge);
            }
        }
        std::ranges::sort(across);
        across.erase(std::unique(across.begin(), across.end()), across.end());
        return across;
    }

    /// The free shift along y nearest to `wanted` with the shift `x` along x, between `lowest` and `highest`; nothing
    /// when every shift there is forbidden.
    std::optional<float> NearestFree(float x, float wanted, float lowest = -Unlimited, float highest = Unlimited) const
    {
        // The boxes over x, taken by their lower edge, join into runs, between which the shifts are free. Below the
        // lowest and above the highest two more runs forbid every shift.
        float before = -Unlimited;                 // where the run before the present one stops covering
        float low = -Unlimited, high = -Unlimited; // the present run's edges
        bool started = std::isfinite(lowest);
        if (started)
            high = lowest;
        bool topAdded = !std::isfinite(highest);
        std::optional<float> found;
        // Takes the next box over x; true once the shift is found.
        const auto next = [&](float bottom, float top) {
            if (started && bottom + Tolerance < high - Tolerance) {
                high = std::max(high, top);
                return false;
            }
            if (started && Inside(low, high, wanted)) {
                found = Nearer(wanted, std::max(low, before), std::min(high, bottom + Tolerance));
                return true;
            }
            if (bottom + Tolerance >= wanted) {
                found = wanted; // the runs from here on lie above it
                return true;
            }
            before = high - Tolerance;
            low = bottom;
            high = top;
            started = true;
            return false;
        };
        for (const Box& box : boxes) {
            if (!Inside(box.min.x, box.max.x, x))
                continue;
            if (!topAdded && highest <= box.min.y) {
                topAdded = true;
                if (next(highest, Unlimited))
                    return found;
            }
            if (next(box.min.y, box.max.y))
                return found;
        }
        if (!topAdded && next(highest, Unlimited))
            return found;
        if (started && Inside(low, high, wanted))
            return Nearer(wanted, std::max(low, before), high);
        return wanted;
    }

    /// Whether a shift along x may lie there: inside the span that a box may still forbid something in.
    bool Reaches(float x) const { return reach.min.x <= x && x <= reach.max.x; }

    const std::vector<Box>& Boxes() const { return boxes; }

private:
    void Add(const std::optional<Box>& box)
    {
        if (box && glm::all(glm::greaterThan(box->Size(), Vec2(2 * Tolerance))) && !box->Overlap(reach).IsEmpty())
            boxes.push_back(*box);
    }

    /// The shifts that put a sign partly on the screen, `onScreen` less those that keep it `whole`. The four boxes
    /// around the whole ones overlap at the corners, so that no seam between them is free.
    void AddCut(const Box& onScreen, const Box& whole)
    {
        if (whole.IsEmpty()) {
            Add(onScreen); // too large to stand whole on the screen
            return;
        }
        Add(Box{onScreen.min, {whole.min.x, onScreen.max.y}});
        Add(Box{{whole.max.x, onScreen.min.y}, onScreen.max});
        Add(Box{onScreen.min, {onScreen.max.x, whole.min.y}});
        Add(Box{{onScreen.min.x, whole.max.y}, onScreen.max});
    }

    /// The one of the two free shifts below and above it that lies nearer to `wanted`, if either is finite.
    static std::optional<float> Nearer(float wanted, float below, float above)
    {
        const bool hasBelow = std::isfinite(below), hasAbove = std::isfinite(above);
        if (hasBelow && (!hasAbove || wanted - below <= above - wanted))
            return below;
        return hasAbove ? std::optional(above) : std::nullopt;
    }

    std::vector<Box> boxes;                       // by their lower edge
    Box reach{Vec2(-Unlimited), Vec2(Unlimited)}; // the shifts where a box may still forbid something
};

/// The span along y of the convex outline over `x`; nothing where it does not reach.
std::optional<std::pair<float, float>> SpanOver(std::span<const Vec2> outline, float x)
{
    float low = Unlimited, high = -Unlimited;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
            continue;
        const float y = a.x == b.x ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        low = std::min({low, y, a.x == b.x ? b.y : y});
        high = std::max({high, y, a.x == b.x ? b.y : y});
    }
    return low <= high ? std::optional(std::pair(low, high)) : std::nullopt;
}

/// The shifts along x at which a best shift that the outline bounds may lie, besides those at the edges of the
/// boxes: where the outline has a corner, comes nearest to `wanted`, or crosses the lower or upper edge of a box.
void AddOutlineAcross(std::span<const Vec2> outline, const std::vector<Box>& boxes, Vec2 wanted,
                      std::vector<float>& across)
{
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()], side = b - a;
        across.push_back(a.x);
        if (const float length = glm::dot(side, side); length > 0)
            across.push_back(a.x + side.x * glm::clamp(glm::dot(wanted - a, side) / length, 0.f, 1.f));
        if (a.y == b.y)
            continue;
        for (const Box& box : boxes) {
            for (const float y : {box.min.y, box.max.y}) {
                if (std::isfinite(y) && std::min(a.y, b.y) <= y && y <= std::max(a.y, b.y))
                    across.push_back(a.x + side.x * (y - a.y) / side.y);
            }
        }
    }
}

} // namespace

std::optional<Vec2> ClearShift(const FramingProblem& problem, Vec2 wanted)
{
    // A best shift puts some edge against another along x, unless it is the one wanted along x; along y it is the free
    // shift nearest to the one wanted. The shifts along x are tried outward from the one wanted, until they lie
    // further from it than the best found.
    const Forbidden forbidden(problem);
    std::vector<float> across = forbidden.Across(wanted.x);
    const std::span<const Vec2> within = problem.within;
    if (!within.empty()) {
        AddOutlineAcross(within, forbidden.Boxes(), wanted, across);
        std::erase_if(across, [&](float x) { return !forbidden.Reaches(x) && x != wanted.x; });
        std::ranges::sort(across);
        across.erase(std::unique(across.begin(), across.end()), across.end());
    }
    // Positions in `across`: the next to try on the left (one past it) and on the right.
    auto left = std::ranges::lower_bound(across, wanted.x) - across.begin(), right = left;
    const auto count = std::ssize(across);
    std::optional<Vec2> best;
    float bestDistance = Unlimited; // squared, from the shift wanted
    while (left > 0 || right < count) {
        const bool leftward = right == count || (left > 0 && wanted.x - across[left - 1] <= across[right] - wanted.x);
        const float x = leftward ? across[--left] : across[right++];
        const float distance = (x - wanted.x) * (x - wanted.x);
        if (distance >= bestDistance)
            break;
        const auto span = within.empty() ? std::optional(std::pair(-Unlimited, Unlimited)) : SpanOver(within, x);
        if (!span)
            continue;
        if (const std::optional<float> y = forbidden.NearestFree(x, wanted.y, span->first, span->second)) {
            const Vec2 shift(x, *y), away = shift - wanted;
            if (const float d = glm::dot(away, away); d < bestDistance) {
                best = shift;
                bestDistance = d;
            }
        }
    }
    return best;
}

std::optional<ZoomedShift> ShiftToRest(const FramingProblem& problem, Vec2 wanted, std::span<const float> widerScales)
{
    // At a zoom that shows `scale` times as much, all of it, the signs, the shifts and the outline they keep within
    // too, shrinks towards the middle of the screen, where the camera looks. The bars stay as they are.
    const Vec2 middle = problem.screen.Centre();
    const auto at = [&](float scale, bool whole) -> std::optional<ZoomedShift> {
        FramingProblem zoomed = problem;
        zoomed.othersWhole = whole;
        if (scale == 1) {
            const std::optional<Vec2> shift = ClearShift(zoomed, wanted);
            return shift ? std::optional(ZoomedShift{*shift}) : std::nullopt;
        }
        const auto shrunk = [&](const Box& box) {
            return Box{middle + (box.min - middle) / scale, middle + (box.max - middle) / scale};
        };
        std::vector<Box> others;
        std::ranges::transform(problem.others, std::back_inserter(others), shrunk);
        std::vector<Vec2> within;
        std::ranges::transform(problem.within, std::back_inserter(within), [&](Vec2 corner) { return corner / scale; });
        zoomed.framed = problem.framed ? std::optional(shrunk(*problem.framed)) : std::nullopt;
        zoomed.others = others;
        zoomed.within = within;
        const std::optional<Vec2> shift = ClearShift(zoomed, wanted / scale);
        return shift ? std::optional(ZoomedShift{*shift * scale, scale}) : std::nullopt;
    };
    if (std::optional<ZoomedShift> found = at(1, true))
        return found;
    for (const float scale : widerScales) {
        if (std::optional<ZoomedShift> found = at(scale, true))
            return found;
    }
    return at(1, false);
}

StationHold HoldStation(const StationScene& scene, std::span<const float> widerScales)
{
    // The scene as it stands at a zoom that shows `scale` times as much: all of it, the signs too, shrinks towards the
    // middle of the screen, where the camera looks. The bars stay as they are.
    const Vec2 middle = scene.screen.Centre();
    const auto hold = [&](float scale, bool othersWhole, bool withOthers) -> std::optional<StationHold> {
        const auto zoomed = [&](const Box& box) {
            return Box{middle + (box.min - middle) / scale, middle + (box.max - middle) / scale};
        };
        const Vec2 at = middle + (scene.station - middle) / scale;
        const Box station = Box::Around(at, Vec2(0));
        const Box withSign =
            scene.sign ? zoomed({glm::min(scene.sign->min, scene.station), glm::max(scene.sign->max, scene.station)})
                       : station;
        std::vector<Box> others;
        std::ranges::transform(scene.others, std::back_inserter(others), zoomed);
        std::vector<Box> everySign = others;
        if (scene.sign)
            everySign.push_back(zoomed(*scene.sign));
        const Vec2 wanted = scene.wanted ? *scene.wanted - at : Vec2(0);
        // Best the station with its sign in view; where its sign stands too far off for that, the station with every
        // sign so.
        const std::span<const Box> besideSign = withOthers ? std::span<const Box>(others) : std::span<const Box>();
        const FramingProblem choices[] = {
            {scene.screen, scene.bars, withSign, besideSign, othersWhole, scene.covers, scene.margin},
            {scene.screen, scene.bars, station, everySign, othersWhole, scene.covers, scene.margin}};
        for (const FramingProblem& problem : std::span(choices).first(withOthers ? 2 : 1)) {
            if (const std::optional<Vec2> found = ClearShift(problem, wanted))
                return StationHold{middle + (at + *found - middle) * scale, scale};
        }
        return std::nullopt;
    };

    // Under a window the signs are hidden, and the window holds the camera only while it is open, so there they need
    // only be clear.
    const bool whole = scene.covers.empty();
    if (const std::optional<StationHold> found = hold(1, whole, true))
        return *found;
    for (const float scale : whole ? widerScales : std::span<const float>()) {
        if (const std::optional<StationHold> found = hold(scale, true, true))
            return *found;
    }
    for (const bool withOthers : {true, false}) {
        if (const std::optional<StationHold> found = hold(1, false, withOthers))
            return *found;
    }
    return {scene.wanted.value_or(scene.station)};
}

std::optional<Box> ShownScreenBox(const SceneObject& object)
{
    if (!object.IsShown())
        return std::nullopt;
    // A clear box that only takes taps, or a frame that only lays out its parts, shows nothing of its own.
    const Graphic* graphic = object.Get<Graphic>();
    std::optional<Box> bounds = graphic && !graphic->DrawsNothing() ? Ui::ScreenBox(object) : std::nullopt;
    for (const SceneObject* child : object.Children()) {
        if (const std::optional<Box> part = ShownScreenBox(*child))
            bounds = bounds ? Box{glm::min(bounds->min, part->min), glm::max(bounds->max, part->max)} : *part;
    }
    return bounds;
}

} // namespace tide
