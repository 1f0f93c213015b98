/*
 * Turns the shape tags of templates into the mesh of the object being built. RegisterShape wraps a
 * reader, which makes a Form from the tag's attributes; paint, placement and mirrors are added,
 * and the result is kept by tag and copied into the object's MeshBuilder. Sea and wash work on
 * that builder directly. Finish then builds the mesh, shares it and hands it to the object's
 * MeshRenderer.
 */
#include "engine/geometry/ShapeTags.h"

#include "engine/geometry/Layouts.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/MeshRenderer.h"
#include "engine/geometry/Solids.h"
#include "engine/geometry/Spreading.h"
#include "engine/geometry/Strip.h"
#include "engine/geometry/Waters.h"
#include "engine/templates/Templates.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace tide {
namespace {

/// A tag's shape, and where it sits before the tag's own at, rot and scale.
struct Form {
    Form(std::shared_ptr<const Shape> shape, const Mat4& seat) : shape(std::move(shape)), seat(seat) {}
    // Lets a reader return a freshly made shape as it is, while Sphere passes on one that is
    // already shared.
    Form(Shape made, const Mat4& seat = Mat4(1)) : Form(std::make_shared<Shape>(std::move(made)), seat) {}

    std::shared_ptr<const Shape> shape;
    Mat4 seat;
};

/// The shapes of one object, on their way to becoming its mesh.
struct ObjectShapes final : Builder::Collector {
    MeshBuilder mesh;
    /// A tag that is mirrored or scattered is read only once.
    std::unordered_map<const Element*, MeshBuilder> byTag;

    void Finish(SceneObject& object) override
    {
        // An object whose tags gave no triangles gets no renderer from here.
        if (!mesh.IsEmpty())
            object.GetOrAdd<MeshRenderer>().mesh = ShareMesh(mesh.Build());
    }
};

/// Spheres are many and slow to make, and differ only in scale.
struct UnitSpheres : Singleton<UnitSpheres> {
    std::array<std::shared_ptr<const Shape>, 5> byDetail;
};

enum class Lie { X, Y, Z };

Lie ReadAxis(const Element& element)
{
    return element.Choice("axis", {"x", "y", "z"}, Lie::Y);
}

Mat4 Moved(Vec3 offset)
{
    return Compose(offset, Quat(1, 0, 0, 0), Vec3(1));
}

Mat4 Scaled(Vec3 scale)
{
    return Compose(Vec3(0), Quat(1, 0, 0, 0), scale);
}

/// Seats a shape that rises from the ground by `length`. Along x or z it lies centred, and what was its z points up.
Mat4 AlongAxis(Lie axis, float length)
{
    const Vec4 x(1, 0, 0, 0), y(0, 1, 0, 0), z(0, 0, 1, 0), w(0, 0, 0, 1);
    if (axis == Lie::Y)
        return Mat4(1);
    // The shape is first lowered by half its length, then its axes are swapped: along x, a
    // cylinder of height 4 reaches from x = -2 to 2. The swap for z also mirrors, which
    // NormalMatrix makes up for.
    return (axis == Lie::X ? Mat4(z, x, y, w) : Mat4(x, z, y, w)) * Moved({0, -length / 2, 0});
}

/// Whatever is about a unit thick or more gets soft edges, unless it says otherwise.
Shape BevelledBox(const Element& element, Vec3 size)
{
    const float thinnest = std::min({size.x, size.y, size.z});
    if (thinnest < 0)
        element.Fail("its size is negative");
    // The usual bevel is 14% of the thinnest side, but at most 0.4: a side of 2 gives 0.28, one of
    // 3 gives 0.4. A negative bevel counts as none.
    return BoxShape(size,
                    std::max(element.Float("bevel", thinnest > 0.9f ? std::min(0.4f, thinnest * 0.14f) : 0), 0.f));
}

Form Box(const Element& element)
{
    const Vec3 size = element.Vector3("size");
    return {BevelledBox(element, size), Moved({0, size.y / 2, 0})};
}

Form Beam(const Element& element)
{
    const Vec3 from = element.Vector3("from"), to = element.Vector3("to"), run = to - from;
    const float width = element.Float("w");
    // The box's length is its z, so it needs a pitch and a turn about y but no roll. A run of (0,
    // 3, 4) gives a pitch of about -36.9 degrees and no turn.
    const Vec3 angles(-std::atan2(run.y, std::hypot(run.x, run.z)), std::atan2(run.x, run.z), 0);
    return {BevelledBox(element, {width, element.Float("h", width), glm::length(run)}),
            Compose((from + to) / 2.f, Euler(angles * RadToDeg), Vec3(1))};
}

// A `topShare` of 1 makes a cylinder and 0 a cone, unless the tag gives its own top radius.
Form Tapered(const Element& element, float topShare)
{
    const float radius = element.Float("r"), height = element.Float("h");
    const float top = element.Float("top", radius * topShare), bevel = element.Float("bevel", 0);
    Outline profile{{radius, 0}, {top, height}};
    // The profile's pairs are radius and height. A cylinder of radius 2, height 5 and bevel 0.5
    // runs through (1.5, 0), (2, 0.5), (2, 4.5) and (1.5, 5).
    if (bevel > 0)
        profile = {{radius - bevel, 0}, {radius, bevel}, {top, height - bevel}, {top - bevel, height}};
    return {LatheShape(profile, ReadSides(element, 12)), AlongAxis(ReadAxis(element), height)};
}

Form Lathe(const Element& element)
{
    // A length of 0 turns the lathe about its own origin without centring it, so the profile's
    // heights decide where it lies.
    return {LatheShape(ReadPairs(element, "profile", 2), ReadSides(element, 12)), AlongAxis(ReadAxis(element), 0)};
}

Mat4 RoundScale(const Element& element)
{
    // Serves shapes of radius 1. Squash changes the height alone: r 2 with squash 0.5 scales by
    // (2, 1, 2).
    return Scaled(element.Float("r") * Vec3(1, element.Float("squash", 1), 1));
}

Form Sphere(const Element& element)
{
    auto& spheres = UnitSpheres::Instance().byDetail;
    const int detail = element.Int("detail", 1);
    if (detail < 0 || detail >= int(spheres.size()))
        element.Fail("detail must be from 0 to 4");
    // Made at first use and then kept, so that all spheres of one detail share a shape.
    if (!spheres[detail])
        spheres[detail] = std::make_shared<Shape>(SphereShape(detail));
    return {spheres[detail], RoundScale(element)};
}

Form Dome(const Element& element)
{
    // The scale is applied before the turn, so squash works along the dome's own axis even when it
    // lies on its side.
    return {DomeShape(ReadSides(element, 12)), AlongAxis(ReadAxis(element), 0) * RoundScale(element)};
}

Form Ring(const Element& element)
{
    return {RingShape(element.Float("r"), element.Float("tube"), ReadSides(element, 16)),
            AlongAxis(ReadAxis(element), 0)};
}

Form Hull(const Element& element)
{
    const std::vector<float> numbers = element.Floats("points");
    const bool symmetric = element.Bool("symmetric");
    std::vector<Vec3> points;
    // Stops before an incomplete last point, which the check below then reports.
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) {
        points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
        if (symmetric)
            points.emplace_back(-numbers[i], numbers[i + 1], numbers[i + 2]);
    }
    // Mirrored points count as well, so two written points are enough for a symmetric hull.
    if (numbers.size() % 3 != 0 || points.size() < 3)
        element.Fail("points takes at least three points of three numbers each");
    return HullShape(points);
}

Form Prism(const Element& element, float height)
{
    const Lie axis = ReadAxis(element);
    return {PrismShape(ReadOutline(element), height, axis != Lie::Y), AlongAxis(axis, height)};
}

// The cross-section comes from the first of profile, tube, or w and h that is given. Without h it
// is a flat sheet of two points, which cannot be solid.
Form Strip(const Element& element)
{
    Outline profile;
    bool solid = true;
    if (element.Has("profile")) {
        profile = ReadPairs(element, "profile", 2);
        solid = element.Bool("solid");
    } else if (element.Has("tube")) {
        profile = CircleOutline(element.Float("tube"), ReadSides(element, 8));
    } else {
        const float half = element.Float("w") / 2, height = element.Float("h", 0);
        solid = height != 0;
        profile = solid ? RectOutline({-half, 0}, {half, height}) : Outline{{-half, 0}, {half, 0}};
    }
    const Vec2 offset = element.Vector2("offset", Vec2(0));
    // Shifts the cross-section, not the route, so the strip keeps its distance through bends.
    for (Vec2& point : profile)
        point += offset;
    return StripShape(ReadLine(element), profile, solid);
}

Form Foam(const Element& element)
{
    constexpr float Lift = 0.06f; // clear of the water that it lies on
    return {FoamShape(ReadOutline(element), element.Float("w", 1.2f)), Moved({0, Lift, 0})};
}

Paint ReadPaint(const Element& element, Material usual)
{
    const Colour colour =
        usual == Material::Foam ? element.Paint("colour", Colour::Hex(0xF2FFFF)) : element.Paint("colour");
    // The words stand in the order of Material's first values, water meaning Shallows, so the two
    // lists must be kept in step. Sea and Foam have no word here; they come only from their own
    // tags.
    return {colour, element.Paint("side", colour),
            element.Choice("material", {"solid", "flat", "glow", "puff", "belt", "water"}, usual)};
}

void RegisterShape(std::string tag, Form (*read)(const Element&), Material usual = Material::Solid)
{
    Templates::RegisterTag(std::move(tag), [read, usual](const Element& element, Builder& builder) {
        auto& shapes = builder.Collect<ObjectShapes>();
        // Keyed by the tag's address, so elements must stay where they are while the object is
        // built.
        const auto [entry, isNew] = shapes.byTag.try_emplace(&element);
        if (isNew) {
            const Form form = read(element);
            const Paint paint = ReadPaint(element, usual);
            // Read from right to left: the seat first, then the tag's own placement, then the
            // mirror. The frame is left out because it differs from one visit to the next.
            const Mat4 placement = element.Placement() * form.seat;
            for (const Mat4& mirror : element.Mirrors())
                entry->second.Add(form.shape, mirror * placement, paint);
        }
        // Runs on every visit, so a scattered tag adds its pieces again under each new frame.
        shapes.mesh.Add(entry->second, builder.Frame());
    });
}

void BuildSea(const Element& element, Builder& builder)
{
    std::vector<Outline> lands;
    for (const Element& land : element.children) {
        if (land.tag != "land")
            land.Fail("a sea holds only <land>");
        lands.push_back(ReadOutline(land));
    }
    const Outline corners = ReadPairs(element, "rect", 2);
    // The shore colour travels as the side paint; MeshBuilder takes it from there into the mesh.
    const Paint paint{element.Paint("colour"), element.Paint("shore"), Material::Sea};
    const Mat4 placement = builder.Frame() * element.Placement();
    // The two pairs may be any opposite corners: (10, -5) and (-10, 5) become (-10, -5) and (10,
    // 5). Each tile is a piece of its own, which lets Build sort and group them.
    for (Shape& tile : SeaShapes(glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1]), lands))
        builder.Collect<ObjectShapes>().mesh.Add(std::make_shared<Shape>(std::move(tile)), placement, paint);
}

void BuildWashed(const Element& element, Builder& builder)
{
    MeshBuilder& mesh = builder.Collect<ObjectShapes>().mesh;
    // What the object already holds is set aside, so that Wash repaints only the children, which
    // collect in the emptied builder. An inner wash is finished before the outer one repaints its
    // result. The pieces kept by tag are not repainted, since the mesh holds copies.
    MeshBuilder outer = std::exchange(mesh, {});
    builder.Build(element.children, element.Placement());
    mesh.Wash(element.Paint("dark"), element.Paint("light"));
    // The children were placed as they were built, so they join the rest unmoved.
    outer.Add(mesh, Mat4(1));
    mesh = std::move(outer);
}

void ReadMeshSettings(const Element& element, Builder& builder)
{
    // Finish sets only the renderer's mesh, so these settings hold whether this tag comes before
    // or after the shapes.
    auto& renderer = builder.Object().GetOrAdd<MeshRenderer>();
    renderer.tint = element.Paint("tint", {});
    renderer.castsShadow = element.Bool("shadow", true);
    renderer.SetScrollSpeed(element.Float("scrollSpeed", 0));
}

} // namespace

void RegisterShapeTags()
{
    RegisterShape("box", Box);
    RegisterShape("beam", Beam);
    // The lambdas capture nothing, as RegisterShape takes a plain function pointer.
    RegisterShape("cylinder", [](const Element& element) { return Tapered(element, 1); });
    RegisterShape("cone", [](const Element& element) { return Tapered(element, 0); });
    RegisterShape("lathe", Lathe);
    RegisterShape("sphere", Sphere);
    RegisterShape("dome", Dome);
    RegisterShape("ring", Ring);
    RegisterShape("hull", Hull);
    RegisterShape("extrude", [](const Element& element) { return Prism(element, element.Float("h")); });
    // An extrusion without height, so a flat shares outline and axis with extrude and differs in
    // its usual material.
    const auto sheet = [](const Element& element) { return Prism(element, 0); };
    RegisterShape("flat", sheet, Material::Flat);
    RegisterShape("strip", Strip);
    RegisterShape("foam", Foam, Material::Foam);
    Templates::RegisterTag("sea", BuildSea);
    Templates::RegisterTag("wash", BuildWashed);
    Templates::RegisterTag("mesh", ReadMeshSettings);
    Templates::RegisterTag("along", BuildAlong);
    Templates::RegisterTag("scatter", BuildScatter);
}

} // namespace tide
