#include "views/camera/ClearFraming.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"

#include <algorithm>
#include <vector>

namespace tide {
namespace {

constexpr float Tolerance = 1e-3f; // pixels by which two boxes may overlap and still count as clear of each other

bool Overlap(const Box& a, const Box& b)
{
    return !a.Overlap(b).Grown(-Tolerance / 2).IsEmpty();
}

bool Within(const Box& inner, const Box& outer)
{
    const Box loose = outer.Grown(Tolerance);
    return glm::all(glm::greaterThanEqual(inner.min, loose.min)) && glm::all(glm::lessThanEqual(inner.max, loose.max));
}

bool ClearOf(std::span<const Box> bars, const Box& sign, float margin)
{
    const Box kept = sign.Grown(margin);
    return std::ranges::none_of(bars, [&](const Box& bar) { return Overlap(kept, bar); });
}

bool Solves(const FramingProblem& problem, Vec2 shift)
{
    if (problem.framed) {
        const Box framed = problem.framed->Moved(shift);
        if (!Within(framed, problem.screen.Grown(-problem.margin)) || !ClearOf(problem.bars, framed, problem.margin) ||
            !ClearOf(problem.covers, framed, problem.margin))
            return false;
    }
    return std::ranges::all_of(problem.others, [&](const Box& other) {
        const Box moved = other.Moved(shift);
        return !Overlap(moved, problem.screen) || ClearOf(problem.bars, moved, problem.margin);
    });
}

/// The shifts along one axis at which an edge of the sign comes to rest against an edge of a bar or of the screen.
void AddResting(std::vector<float>& shifts, int axis, const Box& sign, const FramingProblem& problem)
{
    const float low = sign.min[axis], high = sign.max[axis], margin = problem.margin;
    for (const std::span<const Box> bars : {problem.bars, problem.covers}) {
        for (const Box& bar : bars) {
            shifts.push_back(bar.min[axis] - margin - high);
            shifts.push_back(bar.max[axis] + margin - low);
        }
    }
    const Box& screen = problem.screen;
    shifts.insert(shifts.end(), {screen.min[axis] + margin - low, screen.max[axis] - margin - high,
                                 screen.min[axis] - high, screen.max[axis] - low});
}

} // namespace

std::optional<Vec2> ClearShift(const FramingProblem& problem, Vec2 wanted)
{
    // A best shift puts some edge against another along each axis, unless it is the one wanted along that axis.
    std::array<std::vector<float>, 2> along;
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<float>& shifts = along[axis];
        shifts.push_back(wanted[axis]);
        if (problem.framed)
            AddResting(shifts, axis, *problem.framed, problem);
        for (const Box& other : problem.others)
            AddResting(shifts, axis, other, problem);
        std::ranges::sort(shifts);
        shifts.erase(std::ranges::unique(shifts).begin(), shifts.end());
    }
    struct Candidate {
        float distance; // squared, from the shift wanted
        Vec2 shift;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(along[0].size() * along[1].size());
    for (const float x : along[0]) {
        for (const float y : along[1]) {
            const Vec2 shift(x, y), away = shift - wanted;
            candidates.push_back({glm::dot(away, away), shift});
        }
    }
    std::ranges::sort(candidates, {}, &Candidate::distance);
    const auto found = std::ranges::find_if(candidates, [&](const Candidate& c) { return Solves(problem, c.shift); });
    return found != candidates.end() ? std::optional(found->shift) : std::nullopt;
}

std::optional<Box> ShownScreenBox(const SceneObject& object)
{
    if (!object.IsShown())
        return std::nullopt;
    std::optional<Box> bounds = Ui::ScreenBox(object);
    for (const SceneObject* child : object.Children()) {
        if (const std::optional<Box> part = ShownScreenBox(*child))
            bounds = bounds ? Box{glm::min(bounds->min, part->min), glm::max(bounds->max, part->max)} : *part;
    }
    return bounds;
}

} // namespace tide
