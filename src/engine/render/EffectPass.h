// Draws particles and trails: pieces join the frame's meshes, sprites and ribbons are blended over them in one draw.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/RenderStats.h"

namespace tide {

class ParticleSystem;
class Trail;

class EffectPass {
public:
    EffectPass();

    /// Works out where this frame's particles are. Pieces go into `meshes`; the rest waits for Draw.
    void Gather(const View& view, MeshQueue& meshes);
    /// Into the bound target, behind whatever its depth says is nearer.
    void Draw(const View& view, RenderStats& stats);

private:
    struct Vertex {
        Vec3 position;
        Vec4 look; ///< x and y across the sprite from -1 to 1; z: which sprite; w: 0 adds light, 1 covers
        std::uint32_t colour;
    };

    void AddSprites(const ParticleSystem& system, const View& view);
    void AddRibbon(const Trail& trail, const View& view);
    /// The corners zigzag: the first two are one edge, the last two the opposite one.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    gl::Program program;
    int worldToClip;
    gl::VertexArray inputs;
    gl::Buffer buffer{gl::Buffer::Kind::Vertices};
    std::vector<Vertex> vertices;
};

} // namespace tide
