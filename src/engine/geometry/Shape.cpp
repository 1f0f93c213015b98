/*
 * Builds a shape from numbered points and flat faces, storing each face's normal and side flag on
 * one vertex. AddFace reuses the face's own corners for this where it can, so points are copied
 * only when all corners are taken.
 */
#include "engine/geometry/Shape.h"

#include <algorithm>
#include <stdexcept>

namespace tide {

int Shape::AddPoint(const Vec3& position, float distance)
{
    if (vertices.size() == MaxVertices)
        throw std::length_error("the shape has too many corners");
    extent.Add(position);
    vertices.push_back({position, distance});
    return int(vertices.size()) - 1;
}

void Shape::AddFace(std::span<const int> corners, const Vec3& outwards, bool side)
{
    constexpr float LeastArea = 1e-7f;
    const size_t count = corners.size();
    const auto edge = [&](size_t i) { return vertices[corners[i]].position - vertices[corners[0]].position; };
    Vec3 normal(0.f);
    for (size_t i = 1; i + 1 < count; ++i)
        normal += glm::cross(edge(i), edge(i + 1));
    // The length is twice the area. Fewer than three corners leave it at zero and end here too.
    if (glm::length(normal) < LeastArea)
        return;
    normal = glm::normalize(glm::dot(normal, outwards) < 0.f ? -normal : normal);

    // The face is a fan round the vertex that carries its normal: a corner that can, or else a copy of the first.
    const auto usable = std::ranges::find_if(corners, [&](int corner) {
        const Vertex& vertex = vertices[corner];
        return vertex.normal == Vec3(0.f) || (vertex.normal == normal && vertex.side == side);
    });
    const size_t start = size_t(usable - corners.begin()) % count;
    // A copy, because AddPoint may move the vertices in memory.
    const Vertex first = vertices[corners[start]];
    const int hub = usable == corners.end() ? AddPoint(first.position, first.distance) : *usable;
    vertices[hub].normal = normal;
    vertices[hub].side = side;
    // The hub goes last in every triangle, where MeshVertex looks for normal and colour. A square
    // with its hub at corner 0 gives 1, 2, 0 and 2, 3, 0.
    for (size_t i = 1; i + 1 < count; ++i)
        for (const int corner : {corners[(start + i) % count], corners[(start + i + 1) % count], hub})
            indices.push_back(std::uint16_t(corner));
}

} // namespace tide
