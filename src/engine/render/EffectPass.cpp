/*
 * Turns live particles and trails into geometry once a frame. Gather walks the shared Effects
 * rosters: systems with pieces add mesh instances to the queue, while the others, and the trails,
 * append quads to one vertex list. Draw then uploads that list and blends it in a single call, so
 * Gather has to run first, and before the queue it fills is drawn. What a quad looks like travels
 * in its vertices, which is why differing sprites can share a program and a draw.
 */
#include "engine/render/EffectPass.h"

#include "engine/animation/Effects.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Trail.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>

namespace tide {
namespace {

using Facing = ParticleEffect::Facing;
using Sprite = ParticleEffect::Sprite;

// The sprite number and the additive switch are flat because they belong to the whole quad, while
// the point is interpolated for the fragment shader's formulas.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 look;
layout(location = 2) in vec4 colour;
uniform mat4 worldToClip;
out vec2 point;
flat out vec2 kind;
out vec4 paint;

void main()
{
    gl_Position = worldToClip * vec4(position, 1.0);
    point = look.xy;
    kind = look.zw;
    paint = colour;
}
)";

// Sprites are formulas, not pictures, and so stay crisp at every zoom.
constexpr std::string_view FragmentShader = R"(
in vec2 point;
flat in vec2 kind;
in vec4 paint;
out vec4 fragment;

const int Disc = 0, Puff = 1, Glow = 2, Ring = 3, Star = 4; // values of ParticleEffect::Sprite

void main()
{
    int sprite = int(kind.x);
    float radius = length(point);
    vec3 colour = paint.rgb;
    float inside = 1.0 - abs(point.y); // above zero within the outline; a square's ends are those of its quad
    float soft = 1.0;
    if (sprite == Disc) {
        inside = 1.0 - radius;
    } else if (sprite == Puff) {
        // Three balls, with a cool shade along the underside.
        inside = max(0.66 - distance(point, vec2(0.0, 0.22)),
                     max(0.54 - distance(point, vec2(-0.44, -0.22)), 0.5 - distance(point, vec2(0.48, -0.26))));
        colour *= mix(vec3(1.0), vec3(0.86, 0.9, 0.98), smoothstep(0.62, 0.82, distance(point, vec2(0.1, 0.28))));
    } else if (sprite == Glow) {
        soft = 1.0 - smoothstep(0.0, 1.0, radius);
    } else if (sprite == Ring) {
        inside = 0.08 - abs(radius - 0.9);
    } else if (sprite == Star) {
        vec2 arms = sqrt(abs(point) + 0.02);
        inside = 1.14 - arms.x - arms.y;
    }
    float alpha = paint.a * soft * clamp(inside / max(fwidth(inside), 1e-4), 0.0, 1.0);
    fragment = vec4(colour * alpha, alpha * kind.y);
}
)";

// The sprite travels as a number in look.z, and the shader compares it with constants of its own,
// so reordering the enum would draw other shapes.
static_assert(int(Sprite::Star) == 4, "as in the shader");

// Each particle becomes one instance of the piece it picked, placed by its pose and tinted with
// its current colour.
void AddPieces(const ParticleSystem& system, MeshQueue& meshes)
{
    const ParticleEffect& effect = system.Effect();
    for (const Particle& particle : system.Particles()) {
        const ParticlePose pose = system.PoseOf(particle);
        const Mat4 placement = Compose(pose.position, Euler(pose.angles), Vec3(pose.size));
        const Vec4 tint(pose.colour.r, pose.colour.g, pose.colour.b, pose.colour.a);
        meshes.Add(effect.pieces[particle.piece], {placement, tint}, effect.castsShadow);
    }
}

} // namespace

EffectPass::EffectPass() : program({VertexShader}, {FragmentShader}), worldToClip(program.Uniform("worldToClip"))
{
    using Type = gl::VertexArray::Type;
    // The array remembers which buffer was bound when each attribute was set, so the buffer is
    // bound first and Draw needs to bind the array alone.
    inputs.Bind();
    buffer.Bind();
    gl::VertexArray::Attribute(0, 3, Type::Float, sizeof(Vertex), offsetof(Vertex, position));
    gl::VertexArray::Attribute(1, 4, Type::Float, sizeof(Vertex), offsetof(Vertex, look));
    gl::VertexArray::Attribute(2, 4, Type::UnitByte, sizeof(Vertex), offsetof(Vertex, colour));
    glBindVertexArray(0);
}

void EffectPass::Gather(const View& view, MeshQueue& meshes)
{
    vertices.clear();
    // Triangles blend in the order of the list, so ribbons go in first and sprites lie over them.
    Effects::Instance().trails.ForEach([&](const Trail& trail) { AddRibbon(trail, view); });
    Effects::Instance().particleSystems.ForEach([&](const ParticleSystem& system) {
        if (system.Effect().pieces.empty())
            AddSprites(system, view);
        else
            AddPieces(system, meshes);
    });
}

void EffectPass::Draw(const View& view, RenderStats& stats)
{
    if (vertices.empty())
        return;
    program.Use();
    glUniformMatrix4fv(worldToClip, 1, GL_FALSE, &view.worldToClip[0].x);
    inputs.Bind();
    // This replaces the buffer's storage but keeps its name, so the attributes set in the
    // constructor still hold.
    buffer.Upload(vertices);

    glEnable(GL_BLEND);
    // The shader has already multiplied colour by alpha. With look.w at 0 it outputs alpha 0, so
    // the target keeps all its light and the sprite adds to it; with 1 it covers by its alpha. The
    // target's own alpha stays unchanged.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Sprites are still tested against the depth of the scene, but do not write theirs, or their
    // transparent corners would cut holes in sprites drawn later.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    stats.CountDraw(int(vertices.size() / 3));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void EffectPass::AddSprites(const ParticleSystem& system, const View& view)
{
    const ParticleEffect& effect = system.Effect();
    // The two axes that span the sprite: the view's by default, the world's for one lying flat,
    // the object's for one fixed to it.
    Vec3 right = view.right, up = view.up;
    if (effect.facing == Facing::Up) {
        right = Axis::Right;
        up = Axis::Forward;
    } else if (effect.facing == Facing::Forward) {
        right = system.Object().Right();
        up = system.Object().Up();
    }

    for (const Particle& particle : system.Particles()) {
        const ParticlePose pose = system.PoseOf(particle);
        const float radius = pose.size / 2;
        // Only the motion within the sprite's plane stretches it. At size 2 a streak of length 3
        // gives a half length of 2.5, so the quad is 5 long and still 2 wide.
        const Vec2 streak = Vec2(glm::dot(pose.velocity, right), glm::dot(pose.velocity, up)) * effect.stretch;
        const float halfLength = radius + glm::length(streak) / 2;
        if (!view.Sees({pose.position - halfLength, pose.position + halfLength}))
            continue;

        // A stretched sprite points along its motion; its own angle counts only without a streak.
        const float turn = streak != Vec2(0) ? std::atan2(streak.y, streak.x) : pose.angles.y * DegToRad;
        const Vec3 along = (right * std::cos(turn) + up * std::sin(turn)) * halfLength;
        const Vec3 across = (up * std::cos(turn) - right * std::sin(turn)) * radius;
        // It stands at the front of the ball that it pictures, or the ground would cut it in half.
        const Vec3 centre = pose.position - view.forward * (effect.facing == Facing::Camera ? radius : 0);
        const std::uint32_t colour = pose.colour.Packed();
        const auto corner = [&](float x, float y) {
            return Vertex{centre + along * x + across * y, {x, y, float(effect.sprite), !effect.additive}, colour};
        };
        AddQuad(corner(-1, -1), corner(-1, 1), corner(1, -1), corner(1, 1));
    }
}

void EffectPass::AddRibbon(const Trail& trail, const View& view)
{
    const std::span<const Trail::Point> points = trail.Points();
    // The heading runs from the previous point to the next, cut short at either end, so the ribbon
    // bends evenly. Width goes linearly from start to end with age, while opacity falls with its
    // square: halfway through, 0.75 is left.
    const auto edge = [&](size_t i, float side) {
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float spent = Clamp01(points[i].age / trail.time);
        const Vec3 across =
            Normalised(glm::cross(heading, view.forward)) * Lerp(trail.width, trail.endWidth, spent) / 2.f;
        return Vertex{points[i].position + across * side,
                      {0, side, float(Sprite::Square), 1},
                      trail.colour.WithAlpha(trail.colour.a * (1 - spent * spent)).Packed()};
    };
    // Neighbouring quads compute their common edge alike and so meet without a gap. Fewer than two
    // points give no quad, and edge is not called.
    for (size_t i = 1; i < points.size(); ++i)
        AddQuad(edge(i - 1, -1), edge(i - 1, 1), edge(i, -1), edge(i, 1));
}

void EffectPass::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    // Two triangles that share the diagonal from b to c.
    vertices.insert(vertices.end(), {a, b, c, c, b, d});
}

} // namespace tide
