/*
 * Sets out copies of an element's content. BuildAlong steps along a route at equal distances,
 * while BuildScatter tries random points in an area and keeps those that pass its tests. Both ask
 * Spreader whether a point is to be avoided, call Put for each copy, and call Finish after the
 * last one, when it is known what was never built. All chance comes from one seeded stream, so an
 * added or moved draw changes every copy after it.
 */
#include "engine/geometry/Spreading.h"

#include "engine/core/Random.h"
#include "engine/geometry/Layouts.h"
#include "engine/geometry/Mesh.h"

#include <algorithm>

namespace tide {
namespace {

constexpr int MostCopies = 100000;

/// Ground that copies keep off: an area, or the verge of a route.
class Keepout {
public:
    explicit Keepout(const Element& element) : isRoute(element.Has("points")), margin(element.Float("margin", 0))
    {
        if (isRoute) {
            for (const Vec3& point : ReadLine(element))
                points.emplace_back(point.x, point.z);
        } else {
            points = ReadOutline(element);
        }
        const Vec3 at = element.Vector3("at", Vec3(0));
        for (Vec2& point : points)
            bounds.Add(OnGround(point += Vec2(at.x, at.z)));
    }

    bool Covers(Vec2 point) const
    {
        // Rejects far points before the slower tests. Without the max, a margin of -2 would also
        // reject points inside the box, whose distance is 0.
        if (glm::distance(glm::clamp(OnGround(point), bounds.min, bounds.max), OnGround(point)) > std::max(margin, 0.f))
            return false;
        // Distances are negative inside, so margin 3 also covers 3 units outside and -2 leaves the
        // outer 2 units free.
        if (!isRoute)
            return SignedDistance(points, point) < margin;
        // adjacent_find hands over the legs of the route in turn. With the default margin of 0 a
        // route covers nothing.
        const auto isNear = [&](Vec2 from, Vec2 to) { return DistanceToSegment(point, from, to) < margin; };
        return std::ranges::adjacent_find(points, isNear) != points.end();
    }

private:
    bool isRoute;
    float margin;
    Outline points;
    Extent bounds;
};

/// Content that chance never picked is no mistake.
void MarkRead(const Element& element)
{
    for (const Element::Attribute& attribute : element.attributes)
        attribute.read = true;
    std::ranges::for_each(element.children, MarkRead);
}

/// What both tags share: their content, the ground to avoid, and the ways in which copies differ.
class Spreader {
public:
    Spreader(const Element& element, Builder& builder, Vec2 usualTurn)
        : chance(std::uint64_t(element.Int("seed", 1))), builder(builder), placement(element.Placement()),
          turn(element.Vector2("turn", usualTurn)), tilt(element.Float("tilt", 0)),
          sizes(element.Vector2("sizes", Vec2(1))), jitter(element.Vector3("jitter", Vec3(0))),
          cycle(element.Bool("cycle"))
    {
        for (const Element& child : element.children) {
            if (child.tag == "avoid")
                keepouts.emplace_back(child);
            else if (child.tag == "choice")
                choices.push_back({&child, totalWeight += child.Float("weight", 1)});
            else
                always.push_back(&child);
        }
    }

    bool Avoids(Vec2 point) const
    {
        return std::ranges::any_of(keepouts, [&](const Keepout& keepout) { return keepout.Covers(point); });
    }

    void Put(Vec3 position, Quat facing = Quat(1, 0, 0, 0), float height = 1)
    {
        // Braces fix the order of the draws from left to right; as arguments in parentheses they
        // could come in another order and change the layout of a seed.
        const Vec3 shift{Either(jitter.x), Either(jitter.y), Either(jitter.z)};
        const Vec3 angles{Either(tilt), chance.Range(turn.x, turn.y), Either(tilt)};
        const Mat4 pose = placement * Compose(position + facing * shift, facing * Euler(angles),
                                              Vec3(1, height, 1) * chance.Range(sizes.x, sizes.y));
        for (const Element* content : always)
            builder.Build({content, 1}, pose);
        if (!choices.empty()) {
            Choice& choice = cycle ? choices[copies % choices.size()] : Pick();
            choice.used = true;
            builder.Build(choice.element->children, pose);
        }
        ++copies;
    }

    void Finish() const
    {
        for (const Choice& choice : choices)
            if (!choice.used)
                MarkRead(*choice.element);
        if (copies == 0)
            for (const Element* content : always)
                MarkRead(*content);
    }

    RandomStream chance;

private:
    struct Choice {
        const Element* element;
        // The sum up to and including this choice: weights 1, 2 and 1 are kept as 1, 3 and 4.
        float weightSoFar;
        bool used = false;
    };

    float Either(float reach) { return chance.Range(-reach, reach); }
    Choice& Pick()
    {
        // With sums 1, 3 and 4 a draw of 2.5 lands on the second. The last choice is left out of
        // the search, so it is the answer when no other fits. There must be at least one choice.
        return *std::ranges::lower_bound(choices.begin(), choices.end() - 1, chance.Range(0.f, totalWeight), {},
                                         &Choice::weightSoFar);
    }

    Builder& builder;
    Mat4 placement;
    Vec2 turn;
    float tilt;
    Vec2 sizes;
    Vec3 jitter;
    bool cycle;
    std::vector<Keepout> keepouts;
    std::vector<const Element*> always;
    std::vector<Choice> choices;
    float totalWeight = 0;
    size_t copies = 0;
};

/// Rolling noise from -2 to 2, whose hollows become clearings about a hundred units apart.
float Thicket(Vec2 point)
{
    // The waves repeat after about 140 and 99 units. No seed goes in, so scatters see the same
    // clearings at the same coordinates.
    return std::sin(point.x * 0.045f) + std::sin(point.y * 0.06f + point.x * 0.02f);
}

} // namespace

void BuildAlong(const Element& element, Builder& builder)
{
    const Spline route = ReadRouteOrRim(element);
    const Vec2 stretch = ReadStretch(element, route);
    const float length = std::max(stretch[1] - stretch[0], 0.f);
    float gap = element.Float("gap");
    // Written as a negation so that NaN fails too. A length of 1000 needs a gap over 0.01, and a
    // length of 0 still needs one above 0.
    if (!(gap > length / MostCopies))
        element.Fail("the gap is too small");
    // Length 10 with gap 3 becomes three gaps of 3.33; a gap of 30 becomes one of 10.
    if (element.Bool("fit") && length > 0)
        gap = length / std::max(std::round(length / gap), 1.f);
    const bool lean = element.Bool("lean"), reach = element.Bool("reach"), ground = element.Bool("ground") || reach;
    const Vec3 first = route.AtDistance(stretch[0]).position;

    Spreader spreader(element, builder, Vec2(0));
    // The small extra keeps the copy at the far end when the division comes out just under a whole
    // number.
    for (int i = 0; i <= int(length / gap + 1e-3f); ++i) {
        const SplineSample stop = route.AtDistance(stretch[0] + gap * float(i));
        // On a closed route the last stop falls on the first.
        const bool backAtStart = i > 0 && glm::distance(stop.position, first) < gap / 100;
        // With `reach` a copy stands on the ground and is stretched up to the route, so a stop at
        // height 0 or below gets none.
        const float height = reach ? stop.position.y : 1;
        if (!backAtStart && height > 0 && !spreader.Avoids({stop.position.x, stop.position.z}))
            spreader.Put(stop.position * Vec3(1, !ground, 1), LookRotation(stop.forward * Vec3(1, lean, 1)), height);
    }
    spreader.Finish();
}

void BuildScatter(const Element& element, Builder& builder)
{
    constexpr int TriesPerCopy = 12;
    const Outline area = ReadOutline(element);
    const int count = element.Int("count");
    if (count > MostCopies)
        element.Fail("that is too many");
    // A negative gap would put the two ends of the neighbour search in the wrong order.
    const float gap = std::abs(element.Float("gap", 0)), margin = element.Float("margin", 0),
                heap = element.Float("heap", 0);
    // Maps 0 to -2, below which Thicket never falls, so nothing is cleared; 0.5 gives 0 and 1
    // gives 2.
    const float clearingLevel = 4 * element.Float("clearings", 0) - 2;
    Extent bounds;
    for (const Vec2& point : area)
        bounds.Add(OnGround(point));
    const float halfWidth = std::min(bounds.Size().x, bounds.Size().z) / 2;

    Spreader spreader(element, builder, {0, 360});
    std::vector<Vec2> taken; // by x, so that only a narrow band is searched for neighbours
    // The limit on tries ends the loop in a crowded area, with fewer copies than asked for.
    for (int tries = 0; tries < count * TriesPerCopy && int(taken.size()) < count; ++tries) {
        const Vec2 point{spreader.chance.Range(bounds.min.x, bounds.max.x),
                         spreader.chance.Range(bounds.min.z, bounds.max.z)};
        const auto atX = [&](float x) { return std::ranges::lower_bound(taken, x, {}, [](Vec2 p) { return p.x; }); };
        const float inside = -SignedDistance(area, point);
        if (inside < margin || Thicket(point) < clearingLevel || spreader.Avoids(point) ||
            std::any_of(atX(point.x - gap), atX(point.x + gap), [&](Vec2 p) { return glm::distance(p, point) < gap; }))
            continue;
        // Inserting in place keeps `taken` sorted, which the binary search in `atX` relies on. The
        // point is noted without the jitter that Put adds, so copies can end up closer than `gap`.
        taken.insert(atX(point.x), point);
        // Rises evenly from the rim: heap 3 on a square 10 wide gives 1.5 at 2.5 units in, and 3
        // in the middle.
        spreader.Put(OnGround(point, heap * inside / halfWidth));
    }
    spreader.Finish();
}

} // namespace tide
