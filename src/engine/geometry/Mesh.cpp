/*
 * Carries boxes and normals through a matrix, and finds meshes of equal content again by a hash of
 * their vertices. The library holds only weak pointers, so it keeps no mesh alive.
 */
#include "engine/geometry/Mesh.h"

#include "engine/core/Singleton.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace tide {
namespace {

/// Every living mesh, by the hash of its vertices.
struct MeshLibrary : Singleton<MeshLibrary> {
    std::unordered_map<size_t, std::weak_ptr<const Mesh>> meshes;
};

size_t ContentHash(const Mesh& mesh)
{
    static_assert(sizeof(MeshVertex) == 24, "padding would be hashed");
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(mesh.vertices.data()), mesh.vertices.size() * sizeof(MeshVertex)});
}

} // namespace

Extent Extent::Transformed(const Mat4& matrix) const
{
    const Vec3 centre = matrix * Vec4(Centre(), 1.f);
    const Vec3 half = Size() * 0.5f;
    // A quarter turn about y takes a half size of (3, 1, 2) to a reach of (2, 1, 3).
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {centre - reach, centre + reach};
}

glm::mat3 NormalMatrix(const Mat4& matrix)
{
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // The dot product is the determinant, negative when the matrix mirrors; without the flip a
    // mirrored solid's normals would point inwards.
    return glm::dot(x, cofactors[0]) < 0.f ? -cofactors : cofactors;
}

SharedMesh ShareMesh(Mesh mesh)
{
    std::weak_ptr<const Mesh>& entry = MeshLibrary::Instance().meshes[ContentHash(mesh)];
    if (SharedMesh known = entry.lock(); known && known->vertices == mesh.vertices && known->indices == mesh.indices &&
                                         known->shoreColour == mesh.shoreColour)
        return known;
    auto shared = std::make_shared<const Mesh>(std::move(mesh));
    // Also replaces an expired entry, or one whose hash matched other content; that mesh lives on
    // with its owners.
    entry = shared;
    return shared;
}

} // namespace tide
