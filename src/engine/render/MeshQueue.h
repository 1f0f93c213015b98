// Turns the meshes of one frame into a few draws that hold only the triangles that can show. No GL in here.
//
// Copies that face the same way and are heavy enough together are drawn instanced from the mesh's own vertices.
// All the others are moved into world space and drawn as one batch. Either way the index lists are written anew each
// frame, without the chunks that are out of view and the faces that look away from the camera or the sun.
#pragma once

#include "engine/render/View.h"

#include <span>

namespace tide {

/// The steps in which meshes are drawn, in order. Each has a program of its own.
enum class MeshStage { Shadow, Paint, Belt, Shallows, Sea, Foam, Translucent };
constexpr size_t MeshStageCount = size_t(MeshStage::Translucent) + 1;

struct MeshInstance {
    Mat4 placement{1.f};
    Vec4 tint{1.f};
    float scroll = 0.f; ///< units that its belts have run
};

struct MeshDraw {
    const SharedMesh* mesh; ///< null for the batch
    size_t firstIndex, indexCount;
    size_t firstInstance, instanceCount;
};

class MeshQueue {
public:
    struct Stage {
        std::vector<std::uint32_t> storage; ///< only ever grows
        size_t used = 0;
        std::vector<MeshDraw> draws;

        std::span<const std::uint32_t> Indices() const { return {storage.data(), used}; }
    };

    /// The view must last until Finish.
    void Begin(const View& frameView);
    /// `mesh` is referred to, not copied, until the frame is drawn.
    void Add(const SharedMesh& mesh, const MeshInstance& instance, bool castsShadow = true);
    void Finish();

    const Stage& At(MeshStage stage) const { return stages[size_t(stage)]; }
    std::span<const MeshVertex> Batch() const { return batch; }
    std::span<const MeshInstance> Instances() const { return instances; }

private:
    /// The way that the camera and the sun look, in a mesh's own space and rounded, so that copies can be compared.
    struct Aspect {
        std::array<std::int8_t, 3> camera, sun;
        bool seen, casts, faded;

        auto operator<=>(const Aspect&) const = default;
    };
    struct Item {
        const SharedMesh* mesh;
        Aspect aspect;
        MeshInstance instance;
    };
    using Group = std::span<const Item* const>;

    template <typename Visit>
    void ForEachGroup(Visit visit) const;
    void AddToBatch(const Item& item);
    void AddFaces(const Item& item, size_t firstVertex, bool cullChunks);
    /// Ends a draw in every stage that has gained indices since its last one.
    void CloseDraws(const SharedMesh* mesh, size_t instanceCount);

    const View* view = nullptr;
    std::vector<Item> items;
    std::vector<const Item*> order;
    std::array<Stage, MeshStageCount> stages;
    std::vector<MeshVertex> batch;
    std::vector<MeshInstance> instances;
};

} // namespace tide
