/*
 * Gathers the settings of a particle tag into one ParticleEffect, with a default for each that is
 * left out. Child elements become meshes: each is built as a temporary object, from which only the
 * mesh is kept. Bursts borrow the syntax of keyframes and are converted last.
 */
#include "engine/animation/ParticleEffect.h"

#include "engine/geometry/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Builder.h"

namespace tide {
namespace {

ParticleEffect::Range ReadRange(const Element& element, std::string_view name, float fallback)
{
    // The fallback stands for both ends, so a missing "life" gives exactly 1 second rather than a
    // spread.
    const Vec2 range = element.Vector2(name, Vec2(fallback));
    return {range.x, range.y};
}

std::vector<SharedMesh> ReadPieces(const Element& element)
{
    std::vector<SharedMesh> pieces;
    for (const Element& piece : element.children) {
        if (piece.tag != "piece")
            piece.Fail("particles hold pieces only");
        SceneObject& mould = SceneObject::Create("piece", &Scene::Instance().Workshop());
        Builder::Fill(mould, piece.children);
        const MeshRenderer* shapes = mould.GetInChildren<MeshRenderer>();
        // Holding the shared mesh keeps it alive when the mould that it was built on is destroyed.
        // Only the one renderer found here counts.
        pieces.push_back(shapes ? shapes->mesh : nullptr);
        mould.Destroy();
        // Checked after the mould is destroyed, so that a piece without shapes does not leave it
        // in the workshop.
        if (!pieces.back())
            piece.Fail("a piece needs shapes");
    }
    return pieces;
}

} // namespace

ParticleEffect ParticleEffect::Read(const Element& element)
{
    using Value = Keyframes::Value;
    // Designated initialisers must follow the order in which the struct declares its fields. The
    // words of each choice likewise stand in the order of its enumerators, and "world" and "local"
    // in that of false and true.
    ParticleEffect effect{
        .loop = element.Bool("loop", true),
        .autoplay = element.Bool("autoplay", true),
        .prewarm = element.Bool("prewarm"),
        .delay = element.Float("delay", 0),
        .rate = element.Float("rate", 0),
        .life = ReadRange(element, "life", 1),
        .shape = element.Choice("shape", {"box", "disc", "ring", "sphere"}, Shape::Box),
        .area = element.Vector3("area", Vec3(0)),
        .shapeRotation = Euler(element.Vector3("shapeRot", Vec3(0))),
        .localSpace = element.Choice("space", {"world", "local"}, false),
        .velocity = element.Vector3("velocity", Vec3(0)),
        .spread = element.Float("spread", 0),
        .vary = element.Float("vary", 0),
        .speed = ReadRange(element, "speed", 0),
        .gravity = element.Float("gravity", 0),
        .drag = element.Float("drag", 0),
        .spin = ReadRange(element, "spin", 0),
        .tilt = element.Float("tilt", 0),
        .bob = element.Float("bob", 0),
        .wander = element.Float("wander", 0),
        .size = ReadRange(element, "size", 1),
        .sizeOverLife = Keyframes::Read(element, "sizeOverLife", Value::Number, Ease::Linear),
        .grow = element.Float("grow", 0),
        .shrink = element.Float("shrink", 0),
        .colours = element.Paints("colours"),
        .colourOverLife = Keyframes::Read(element, "colourOverLife", Value::Colour, Ease::Linear),
        .alphaOverLife = Keyframes::Read(element, "alphaOverLife", Value::Number, Ease::Linear),
        .pieces = ReadPieces(element),
        .castsShadow = element.Bool("shadow"),
        .sprite = element.Choice("sprite", {"disc", "puff", "glow", "ring", "star", "square"}, Sprite::Disc),
        .facing = element.Choice("facing", {"camera", "up", "forward"}, Facing::Camera),
        .stretch = element.Float("stretch", 0),
        .additive = element.Bool("additive"),
    };
    // "0:20, 1.5:5" means 20 particles at once and 5 more after 1.5 seconds. Only time and x are
    // used, so the ease has no effect, and a fraction of a count is cut off.
    for (const Keyframe& key : Keyframes::Read(element, "burst", Value::Number, Ease::Step).keys)
        effect.bursts.push_back({key.time, int(key.value.x)});
    return effect;
}

} // namespace tide
