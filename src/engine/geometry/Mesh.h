// Flat-shaded, painted triangles in the form that the renderer draws. Meshes never change once built.
#pragma once

#include "engine/core/Math.h"

#include <glm/ext/matrix_float3x3.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace tide {

/// How a surface takes the light.
enum class Material : std::uint8_t {
    Solid,    ///< lit, casts and receives shadows
    Flat,     ///< lit, receives shadows and casts none
    Glow,     ///< unlit
    Puff,     ///< softly lit, knows nothing of shadows
    Belt,     ///< as Solid, with ribs that run along the surface
    Shallows, ///< rippling water in the painted colour
    Sea,      ///< open water, paler and foaming towards the shore
    Foam,     ///< the lapping skirt round a hull
};

/// An axis-aligned box; empty until a point is added.
struct Extent {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Add(const Vec3& point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Extent& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The box round this one once it has been moved by `matrix`.
    Extent Transformed(const Mat4& matrix) const;
};

/// Turns normals as `matrix` turns surfaces, however it stretches or mirrors them. Lengths are not kept.
glm::mat3 NormalMatrix(const Mat4& matrix);

/// A triangle takes its normal, material and colour from its last vertex alone. Faces can therefore share corners,
/// and a box needs 8 vertices instead of 24.
struct MeshVertex {
    static constexpr float NormalScale = 127.f;

    Vec3 position;
    float distance; ///< along a belt, or from the shore or hull
    std::array<std::int8_t, 3> normal;
    Material material;
    std::array<std::uint8_t, 4> colour; ///< sRGB and alpha

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / NormalScale; }
    /// Stores the direction of `direction`, whatever its length.
    void SetNormal(const Vec3& direction)
    {
        const Vec3 scaled = direction * (NormalScale / std::sqrt(glm::dot(direction, direction) + 1e-30f));
        normal = {std::int8_t(scaled.x), std::int8_t(scaled.y), std::int8_t(scaled.z)};
    }
    bool operator==(const MeshVertex&) const = default;
};

/// Neighbouring triangles of one material, which are culled together.
struct MeshChunk {
    Extent extent;
    Material material;
    bool translucent;
    std::uint32_t firstVertex;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
};

struct Mesh {
    static constexpr float BeltPitch = 2.f; ///< units from one rib of a belt to the next

    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices; ///< three a triangle, counted from their chunk's first vertex
    std::vector<MeshChunk> chunks;
    Extent extent;
    Vec3 shoreColour{0.f}; ///< what the sea's colour fades to at the shore
    bool hasSea = false;

    int TriangleCount() const { return int(indices.size() / 3); }
};

using SharedMesh = std::shared_ptr<const Mesh>;

/// Returns the living mesh with the same content if there is one, so that copies are stored once and drawn together.
SharedMesh ShareMesh(Mesh mesh);

} // namespace tide
