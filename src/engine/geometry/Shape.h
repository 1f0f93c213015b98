// One unpainted solid or sheet, made face by face. A MeshBuilder places and paints any number of copies of it.
#pragma once

#include "engine/geometry/Mesh.h"

#include <initializer_list>
#include <span>

namespace tide {

class Shape {
public:
    static constexpr size_t MaxVertices = 65536; // a mesh's indices have 16 bits

    struct Vertex {
        Vec3 position;
        float distance = 0.f; ///< see MeshVertex
        Vec3 normal{0.f};     ///< zero while no face has claimed this vertex
        bool side = false;    ///< painted in the side colour
    };

    /// Returns the new point's number. Throws std::length_error beyond MaxVertices.
    int AddPoint(const Vec3& position, float distance = 0.f);

    /// Adds a convex face whose corners may run either way round; it looks to the side that `outwards` points to.
    /// A face without area is left out.
    void AddFace(std::span<const int> corners, const Vec3& outwards, bool side = false);
    void AddFace(std::initializer_list<int> corners, const Vec3& outwards, bool side = false)
    {
        AddFace(std::span(corners.begin(), corners.size()), outwards, side);
    }

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint16_t>& Indices() const { return indices; }
    const Extent& Bounds() const { return extent; }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    Extent extent;
};

} // namespace tide
