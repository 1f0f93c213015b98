// Draws a MeshQueue: first into the shadow map, then in colour.
#pragma once

#include "engine/core/Colour.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/RenderStats.h"

#include <optional>
#include <unordered_map>

namespace tide {

class MeshPass {
public:
    MeshPass();

    /// Clears `target` and fills its colour and depth, leaving it bound. `time` moves the water, in seconds.
    void Draw(const MeshQueue& queue, const View& view, float time, const Colour& background, const gl::Target& target,
              RenderStats& stats);

private:
    struct Shader {
        Shader(std::string_view vertex, std::initializer_list<std::string_view> fragment);

        gl::Program program;
        int worldToClip, worldToShadow, sunlight, shadowTexel, shoreColour, time, unitsPerPixel;
        gl::Buffer indices{gl::Buffer::Kind::Indices};
    };
    /// A mesh's vertices on the graphics chip, from its first draw until nobody holds the mesh.
    struct Resident {
        std::weak_ptr<const Mesh> mesh;
        gl::Buffer vertices{gl::Buffer::Kind::Vertices, gl::Buffer::Usage::Static};
    };

    static Shader SurfaceShader(std::string_view surface);
    void DrawShadowMap(const MeshQueue& queue, const View& view, RenderStats& stats);
    void DrawStage(MeshStage stage, const MeshQueue& queue, const View& view, float time, RenderStats& stats);
    void BindInputs(const MeshDraw& draw);

    std::array<Shader, MeshStageCount> stageShaders;
    gl::VertexArray inputs;
    gl::Buffer batch{gl::Buffer::Kind::Vertices};
    gl::Buffer instances{gl::Buffer::Kind::Vertices};
    std::unordered_map<const Mesh*, Resident> residents;
    std::optional<gl::Texture> shadowMap;
    std::optional<gl::Target> shadowTarget;
};

} // namespace tide
