/*
 * Picks what to draw in two steps. Meshes are tested against the view as they come in and kept
 * with the camera's and the sun's directions in their own space; faces are chosen only in Finish,
 * once equal directions have been sorted together. Finish walks the sorted groups twice with one
 * weight test, first merging the light groups into `batch`, then giving the heavy ones their own
 * instances. Both walks append to the same index lists, and a draw is whatever was appended since
 * the last one closed. Begin must precede Add, which reads the view.
 */
#include "engine/render/MeshQueue.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <tuple>

namespace tide {
namespace {

constexpr size_t WorthOwnDraw = 2000;    // triangles
constexpr size_t FewChunks = 8;          // a mesh with more is scenery, and each copy of it is culled chunk by chunk
constexpr float SmallestCaster = 0.006f; // share of the screen's height
constexpr float DirectionScale = 48.f;
// A face turned up to about two degrees past edge-on is still drawn, as 0.035 is the sine of that
// angle.
constexpr int EdgeOn = int(0.035f * DirectionScale * MeshVertex::NormalScale); // covers the rounding of both vectors

using Direction = std::array<std::int8_t, 3>;

// The length must not be zero, which Add makes sure of. (0, -0.6, 0.8) becomes (0, -29, 38), and
// no component passes 48, so an int8 holds it.
Direction Rounded(const Vec3& direction)
{
    const Vec3 scaled = glm::round(glm::normalize(direction) * DirectionScale);
    return {std::int8_t(scaled.x), std::int8_t(scaled.y), std::int8_t(scaled.z)};
}

MeshStage StageOf(const MeshChunk& chunk, bool faded)
{
    switch (chunk.material) {
    case Material::Sea:
        return MeshStage::Sea;
    case Material::Foam:
        return MeshStage::Foam;
    case Material::Shallows:
        return MeshStage::Shallows;
    case Material::Belt:
        return faded ? MeshStage::Translucent : MeshStage::Belt;
    default:
        return faded || chunk.translucent ? MeshStage::Translucent : MeshStage::Paint;
    }
}

bool Casts(const MeshChunk& chunk)
{
    return !chunk.translucent && (chunk.material == Material::Solid || chunk.material == Material::Belt);
}

/// Appends the chunk's triangles that face a viewer who looks along `look`; all of them if that is zero.
void AppendFacing(MeshQueue::Stage& stage, const Mesh& mesh, const MeshChunk& chunk, Direction look, size_t firstVertex)
{
    // Makes room for the whole chunk, since even a rejected triangle is written before the next
    // one covers it. `used` then counts only those that were kept.
    if (stage.storage.size() < stage.used + chunk.indexCount)
        stage.storage.resize(stage.used + chunk.indexCount);
    const MeshVertex* vertices = mesh.vertices.data() + chunk.firstVertex;
    const auto base = std::uint32_t(firstVertex + chunk.firstVertex);
    std::uint32_t* out = stage.storage.data() + stage.used;
    const std::uint16_t* in = mesh.indices.data() + chunk.firstIndex;
    for (const std::uint16_t* end = in + chunk.indexCount; in != end; in += 3) {
        // Every triangle is written and half are then overwritten, which is quicker than a branch that goes either way.
        out[0] = base + in[0];
        out[1] = base + in[1];
        out[2] = base + in[2];
        // The last corner speaks for the whole face, as it does for the `flat` outputs of the
        // shaders.
        const Direction& normal = vertices[in[2]].normal;
        out += 3 * (normal[0] * look[0] + normal[1] * look[1] + normal[2] * look[2] < EdgeOn);
    }
    stage.used = size_t(out - stage.storage.data());
}

// Both walks of Finish must get the same answer here, or a group would be drawn twice or not at
// all. 250 triangles in 8 copies make 2000 and earn a draw; 7 copies make 1750 and are batched.
bool IsWorthOwnDraw(const Mesh& mesh, size_t copies)
{
    return mesh.hasSea || size_t(mesh.TriangleCount()) * copies >= WorthOwnDraw;
}

} // namespace

void MeshQueue::Begin(const View& frameView)
{
    view = &frameView;
    items.clear();
    batch.clear();
    instances.clear();
    for (Stage& stage : stages) {
        stage.used = 0;
        stage.draws.clear();
    }
}

void MeshQueue::Add(const SharedMesh& mesh, const MeshInstance& instance, bool castsShadow)
{
    if (!mesh || mesh->chunks.empty() || instance.tint.a <= 0.f)
        return;
    const Extent extent = mesh->extent.Transformed(instance.placement);
    const bool seen = view->Sees(extent);
    // Compares the box's diagonal with the height of the view in world units: on a screen of 1080
    // pixels, less than about 6.5 pixels casts nothing.
    const bool casts = castsShadow && instance.tint.a > 0.5f && view->SeesShadowOf(extent) &&
                       glm::length(extent.Size()) > SmallestCaster * view->unitsPerPixel * float(view->height);
    if (!seen && !casts)
        return;

    // The transpose moves the normal matrix from one side of the dot product to the other, so a
    // stored normal can be tested against these directions as if both were in world space.
    const glm::mat3 toLocal = glm::transpose(NormalMatrix(instance.placement));
    const Vec3 camera = toLocal * view->forward, sun = toLocal * view->sunlight;
    if (!(glm::length(camera) > 1e-12f && glm::length(sun) > 1e-12f))
        return; // scaled to nothing
    // In perspective the viewing direction differs from point to point, so it is left at zero and
    // no face is dropped for the camera.
    const Aspect aspect{view->orthographic ? Rounded(camera) : Direction{}, Rounded(sun), seen, casts,
                        instance.tint.a < 1.f};
    items.push_back({&mesh, aspect, instance});
}

template <typename Visit>
void MeshQueue::ForEachGroup(Visit visit) const
{
    // Relies on the sort, which puts equal meshes with equal aspects side by side. A mesh of more
    // than FewChunks chunks ends the group at its first copy, so each of its copies comes alone.
    for (auto first = order.begin(); first != order.end();) {
        const Item& leader = **first;
        const auto last = std::find_if(first + 1, order.end(), [&](const Item* item) {
            return *item->mesh != *leader.mesh || item->aspect != leader.aspect ||
                   (*item->mesh)->chunks.size() > FewChunks;
        });
        visit(**leader.mesh, Group(first, last));
        first = last;
    }
}

void MeshQueue::Finish()
{
    // Pointers into `items` are taken only now, because a later Add could move the items.
    order.clear();
    for (const Item& item : items)
        order.push_back(&item);
    // Narrow meshes first: they stand on the wide ones, whose hidden pixels then need no shading.
    std::ranges::sort(order, {}, [](const Item* item) {
        // The mesh's address keeps different meshes of equal width from mixing, which would split
        // their groups. The item's address settles ties in the order of adding.
        const Mesh* mesh = item->mesh->get();
        return std::tuple(mesh->extent.max.x - mesh->extent.min.x, mesh, item->aspect, item);
    });

    instances.emplace_back(); // the batch's, which changes nothing
    ForEachGroup([this](const Mesh& mesh, Group group) {
        if (!IsWorthOwnDraw(mesh, group.size()))
            for (const Item* item : group)
                AddToBatch(*item);
    });
    // Must run while the batch's instance is the only one, so that the draws start at instance 0.
    CloseDraws(nullptr, 1);

    ForEachGroup([this](const Mesh& mesh, Group group) {
        if (!IsWorthOwnDraw(mesh, group.size()))
            return;
        for (const Item* item : group)
            instances.push_back(item->instance);
        // One index list serves the whole group, so chunks can be culled by placement only if
        // there is a single copy.
        AddFaces(*group[0], 0, group.size() == 1);
        CloseDraws(group[0]->mesh, group.size());
    });
}

void MeshQueue::AddToBatch(const Item& item)
{
    const Mesh& mesh = **item.mesh;
    const MeshInstance& instance = item.instance;
    const size_t first = batch.size();
    // All the mesh's vertices are appended below, even those of culled chunks, so its indices need
    // only `first` added.
    AddFaces(item, first, true);
    batch.insert(batch.end(), mesh.vertices.begin(), mesh.vertices.end());

    const std::span added = std::span(batch).subspan(first);
    const glm::mat3 turn(instance.placement), turnNormal = NormalMatrix(instance.placement);
    const Vec3 origin = instance.placement[3];
    for (MeshVertex& vertex : added) {
        vertex.position = turn * vertex.position + origin;
        vertex.SetNormal(turnNormal * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]));
        // The batch's shared instance has a scroll of 0, so the belt's run is taken off here
        // instead of in the vertex shader.
        if (vertex.material == Material::Belt)
            vertex.distance -= instance.scroll;
    }
    if (instance.tint != Vec4(1.f))
        for (MeshVertex& vertex : added)
            for (int i = 0; i < 4; ++i)
                vertex.colour[i] =
                    std::uint8_t(std::clamp(float(vertex.colour[i]) * instance.tint[i] + 0.5f, 0.f, 255.f));
}

void MeshQueue::AddFaces(const Item& item, size_t firstVertex, bool cullChunks)
{
    const Mesh& mesh = **item.mesh;
    const Aspect& aspect = item.aspect;
    // The box of a mesh with one chunk has already been tested in Add.
    cullChunks = cullChunks && mesh.chunks.size() > 1;
    for (const MeshChunk& chunk : mesh.chunks) {
        const Extent extent = cullChunks ? chunk.extent.Transformed(item.instance.placement) : Extent();
        if (aspect.seen && (!cullChunks || view->Sees(extent)))
            AppendFacing(stages[size_t(StageOf(chunk, aspect.faded))], mesh, chunk, aspect.camera, firstVertex);
        if (aspect.casts && Casts(chunk) && (!cullChunks || view->SeesShadowOf(extent)))
            AppendFacing(stages[size_t(MeshStage::Shadow)], mesh, chunk, aspect.sun, firstVertex);
    }
}

void MeshQueue::CloseDraws(const SharedMesh* mesh, size_t instanceCount)
{
    for (Stage& stage : stages) {
        // Draws lie end to end: after one at 0 with 300 indices, a `used` of 480 gives the next
        // 300 and 180. The instances must already be in place, as theirs are counted back from the
        // end.
        const size_t first = stage.draws.empty() ? 0 : stage.draws.back().firstIndex + stage.draws.back().indexCount;
        if (stage.used > first)
            stage.draws.push_back({mesh, first, stage.used - first, instances.size() - instanceCount, instanceCount});
    }
}

} // namespace tide
