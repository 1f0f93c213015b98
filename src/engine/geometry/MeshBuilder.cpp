/*
 * Gathers placed and painted shapes as light pieces, and makes vertices of them only in Build.
 * There each piece gets a slot, the slots are sorted, and a walk through them appends each piece
 * to the last chunk, or first opens a new chunk when the piece may not join. Chunks therefore
 * depend on the sort order: pieces that belong together have to be neighbours. Build leaves the
 * pieces as they are, so more can be added afterwards.
 */
#include "engine/geometry/MeshBuilder.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace tide {
namespace {

constexpr float CellSize = 16.f;      // of the grid that gathers shapes into chunks
constexpr float SprawlingSize = 40.f; // a shape wider than this would spoil its cell's bounds, and gets its own chunk
constexpr size_t SmallMeshIndices = 6000; // up to here a mesh is not worth cutting up

/// Where a piece goes in the mesh. Small things come before sprawling ones and high before low, so that the ground
/// they cover fails the depth test and is never shaded.
struct Slot {
    bool translucent;
    bool sprawling;
    Material material;
    int row, column;
    float depth;
    size_t piece;

    // Two pieces may share a chunk only if these agree. Sprawling pieces are kept apart by Build
    // itself.
    auto Chunk() const { return std::tuple(translucent, material, row, column); }
    // Sprawling pieces all count as Solid here, so that height alone orders them, whatever their
    // material. The piece number comes last because the sort is not stable: with it, equal input
    // gives equal vertices, which ShareMesh relies on to find copies.
    auto Order() const
    {
        // See-through layers blend correctly only from the bottom up.
        return std::tuple(translucent, sprawling, sprawling ? Material::Solid : material, row, column,
                          translucent ? -depth : depth, piece);
    }
};

std::array<std::uint8_t, 4> Bytes(const Colour& colour)
{
    return std::bit_cast<std::array<std::uint8_t, 4>>(colour.Packed());
}

void AppendToLastChunk(Mesh& mesh, const Shape& shape, const Mat4& placement, const Paint& paint)
{
    MeshChunk& chunk = mesh.chunks.back();
    // Indices count from the chunk's first vertex. With firstVertex 100 and 124 vertices in the
    // mesh, the shape's index 3 becomes 27. Build opens a new chunk before this could pass 16
    // bits.
    const size_t base = mesh.vertices.size() - chunk.firstVertex;
    for (const std::uint16_t index : shape.Indices())
        mesh.indices.push_back(std::uint16_t(base + index));
    chunk.indexCount += std::uint32_t(shape.Indices().size());

    const glm::mat3 turnNormal = NormalMatrix(placement);
    const std::array colours{Bytes(paint.colour), Bytes(paint.side)};
    for (const Shape::Vertex& source : shape.Vertices()) {
        MeshVertex vertex{
            Vec3(placement * Vec4(source.position, 1.f)), source.distance, {}, paint.material, colours[source.side]};
        vertex.SetNormal(turnNormal * source.normal);
        chunk.extent.Add(vertex.position);
        mesh.vertices.push_back(vertex);
    }
    mesh.extent.Add(chunk.extent);
    // A mesh has room for one shore colour, so the last sea piece in drawing order decides it.
    if (paint.material == Material::Sea) {
        mesh.hasSea = true;
        mesh.shoreColour = {paint.side.r, paint.side.g, paint.side.b};
    }
}

} // namespace

void MeshBuilder::Add(std::shared_ptr<const Shape> shape, const Mat4& placement, const Paint& paint)
{
    // A shape without triangles is dropped, so no chunk is opened for nothing.
    if (!shape->Indices().empty())
        pieces.push_back({std::move(shape), placement, paint});
}

void MeshBuilder::Add(const MeshBuilder& other, const Mat4& placement)
{
    for (const Piece& piece : other.pieces)
        pieces.push_back({piece.shape, placement * piece.placement, piece.paint});
}

void MeshBuilder::Wash(const Colour& dark, const Colour& light)
{
    for (Piece& piece : pieces)
        for (Colour* colour : {&piece.paint.colour, &piece.paint.side}) {
            // The weights add up to 1, so black becomes `dark` and white `light`. An orange of (1,
            // 0.5, 0) has a brightness of 0.625. Alpha is kept, so a piece stays as translucent as
            // it was.
            const float brightness = 0.35f * colour->r + 0.55f * colour->g + 0.1f * colour->b;
            *colour = Mix(dark, light, brightness).WithAlpha(colour->a);
        }
}

Mesh MeshBuilder::Build() const
{
    size_t vertexCount = 0, indexCount = 0;
    for (const Piece& piece : pieces) {
        vertexCount += piece.shape->Vertices().size();
        indexCount += piece.shape->Indices().size();
    }

    std::vector<Slot> slots;
    slots.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        const Extent extent = piece.shape->Bounds().Transformed(piece.placement);
        const Material material = piece.paint.material;
        // Foam counts as translucent even when its colours are opaque.
        const bool translucent = material == Material::Foam || piece.paint.colour.a < 1.f || piece.paint.side.a < 1.f;
        const bool sprawling = std::max(extent.Size().x, extent.Size().z) > SprawlingSize;
        const bool byCell = indexCount > SmallMeshIndices && !sprawling && !translucent;
        // Rounding down, not towards zero, keeps the cells on both sides of the origin apart: a
        // centre at x = -5 falls in column -1, one at 5 in column 0.
        const Vec3 cell = byCell ? glm::floor(extent.Centre() / CellSize) : Vec3(0.f);
        // The top is negated so that an ascending sort puts high pieces first. The size before the
        // push is this piece's number.
        slots.push_back({translucent, sprawling, material, int(cell.z), int(cell.x), -extent.max.y, slots.size()});
    }
    std::ranges::sort(slots, {}, &Slot::Order);

    Mesh mesh;
    mesh.vertices.reserve(vertexCount);
    mesh.indices.reserve(indexCount);
    const Slot* last = nullptr;
    for (const Slot& slot : slots) {
        const Piece& piece = pieces[slot.piece];
        // Looking at the last slot too stops a small piece from joining a sprawling one's chunk.
        if (!last || slot.sprawling || last->sprawling || last->Chunk() != slot.Chunk() ||
            mesh.vertices.size() - mesh.chunks.back().firstVertex + piece.shape->Vertices().size() > Shape::MaxVertices)
            mesh.chunks.push_back({{},
                                   slot.material,
                                   slot.translucent,
                                   std::uint32_t(mesh.vertices.size()),
                                   std::uint32_t(mesh.indices.size()),
                                   0});
        AppendToLastChunk(mesh, *piece.shape, piece.placement, piece.paint);
        last = &slot;
    }
    mesh.chunks.shrink_to_fit();
    return mesh;
}

} // namespace tide
