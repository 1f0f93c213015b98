/*
 * Draws the frame's queued meshes, first into a shadow map from the sun and then into the target.
 * Vertices that the queue merged and all instances are uploaded once and serve both; a mesh drawn
 * by itself gets a buffer that stays until the mesh dies. The solid stages come first, then foam
 * and translucent models blend over them. A single vertex array is pointed anew at its buffers for
 * each draw.
 */
#include "engine/render/MeshPass.h"

#include "engine/render/MeshShaders.h"

#include <GLES3/gl3.h>

namespace tide {
namespace {

// A face leaning away from the sun changes depth across a texel, so its offset grows with its
// slope; one facing the sun gets none.
constexpr float ShadowSlopeBias = 2.f; // texels' worth of a face's slope, to clear the filter's reach

static_assert(int(Material::Glow) == 2 && int(Material::Puff) == 3 && int(Material::Belt) == 4, "as in the shaders");
static_assert(Mesh::BeltPitch == 2.f, "as in the shaders");

} // namespace

// The stages share one set of uniforms. A program without one of them gets -1 for it, and setting
// that does nothing.
MeshPass::Shader::Shader(std::string_view vertex, std::initializer_list<std::string_view> fragment)
    : program({shaders::MeshInputs, vertex}, fragment), worldToClip(program.Uniform("worldToClip")),
      worldToShadow(program.Uniform("worldToShadow")), sunlight(program.Uniform("sunlight")),
      shadowTexel(program.Uniform("shadowTexel")), shoreColour(program.Uniform("shoreColour")),
      time(program.Uniform("time")), unitsPerPixel(program.Uniform("unitsPerPixel"))
{
}

MeshPass::Shader MeshPass::SurfaceShader(std::string_view surface)
{
    return Shader(shaders::SurfaceVertex, {shaders::SurfaceInputs, surface, shaders::SurfaceMain});
}

// A shader's place here is its stage's number, which DrawStage uses as the index. Paint and
// Translucent share their source, but each has its own program and index buffer.
MeshPass::MeshPass()
    : stageShaders{Shader(shaders::ShadowVertex, {shaders::ShadowFragment}),
                   SurfaceShader(shaders::PaintSurface),
                   SurfaceShader(shaders::BeltSurface),
                   SurfaceShader(shaders::ShallowsSurface),
                   SurfaceShader(shaders::SeaSurface),
                   SurfaceShader(shaders::FoamSurface),
                   SurfaceShader(shaders::PaintSurface)}
{
}

void MeshPass::Draw(const MeshQueue& queue, const View& view, float time, const Colour& background,
                    const gl::Target& target, RenderStats& stats)
{
    // Residents are keyed by address. Without this, a new mesh at a dead one's address would be
    // drawn with the old vertices.
    std::erase_if(residents, [](const auto& entry) { return entry.second.mesh.expired(); });
    // Bound ahead of the stages because their index uploads attach to the current vertex array.
    inputs.Bind();
    batch.Upload(queue.Batch());
    instances.Upload(queue.Instances());

    // The queue has already dropped the faces that look away, so triangles need no particular winding.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    DrawShadowMap(queue, view, stats);

    // Drawing the shadow map changed both framebuffer and viewport; this sets both for the
    // picture.
    target.Bind();
    glClearColor(background.r, background.g, background.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Bound only now, as a texture must not be sampled while it is drawn into. The sampler is not
    // set anywhere here, so it reads unit 0, its default.
    shadowMap->Bind();
    for (const MeshStage stage : {MeshStage::Paint, MeshStage::Belt, MeshStage::Shallows, MeshStage::Sea})
        DrawStage(stage, queue, view, time, stats);

    glEnable(GL_BLEND);
    // The last two factors keep the target's alpha at the 1 it was cleared to.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Foam is tested against depth but leaves none, so it cannot hide what is drawn after it.
    glDepthMask(GL_FALSE);
    DrawStage(MeshStage::Foam, queue, view, time, stats);
    glDepthMask(GL_TRUE); // a fading model still hides its own insides
    DrawStage(MeshStage::Translucent, queue, view, time, stats);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
}

void MeshPass::DrawShadowMap(const MeshQueue& queue, const View& view, RenderStats& stats)
{
    const int width = view.shadowWidth, height = view.shadowHeight;
    if (!shadowTarget || shadowTarget->width != width || shadowTarget->height != height) {
        // The target goes first because it draws into the texture that is about to be replaced.
        shadowTarget.reset();
        shadowMap.emplace(gl::Texture::Format::Depth, width, height);
        shadowTarget.emplace(width, height, *shadowMap);
    }
    shadowTarget->Bind();
    // Clearing obeys the scissor, so it is off until the rim has been cleared too.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);

    // The rim stays clear, so that whatever lies beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    // In a map 1024 wide, texels 1 to 1022 can be drawn. Lookups beyond the map clamp to the rim,
    // which holds the farthest depth.
    glScissor(1, 1, width - 2, height - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(ShadowSlopeBias, 0.f);
    DrawStage(MeshStage::Shadow, queue, view, 0.f, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void MeshPass::DrawStage(MeshStage stage, const MeshQueue& queue, const View& view, float time, RenderStats& stats)
{
    const MeshQueue::Stage& work = queue.At(stage);
    if (work.draws.empty())
        return;
    Shader& shader = stageShaders[size_t(stage)];
    shader.program.Use();
    // The upload also makes this the index buffer of the bound array, which the draws below read.
    shader.indices.Upload(work.Indices());
    glUniformMatrix4fv(shader.worldToClip, 1, GL_FALSE, &view.worldToClip[0].x);
    glUniformMatrix4fv(shader.worldToShadow, 1, GL_FALSE, &view.worldToShadow[0].x);
    glUniform3fv(shader.sunlight, 1, &view.sunlight.x);
    glUniform2f(shader.shadowTexel, 1.f / float(view.shadowWidth), 1.f / float(view.shadowHeight));
    glUniform1f(shader.time, time);
    glUniform1f(shader.unitsPerPixel, view.unitsPerPixel);

    for (const MeshDraw& draw : work.draws) {
        // Each sea has its own shore colour, so a draw in this stage must name its mesh and cannot
        // come from the batch.
        if (stage == MeshStage::Sea)
            glUniform3fv(shader.shoreColour, 1, &(*draw.mesh)->shoreColour.x);
        BindInputs(draw);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(draw.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(draw.firstIndex * sizeof(std::uint32_t)),
                                GLsizei(draw.instanceCount));
        // 36 indices in 10 instances count as 120 triangles.
        stats.CountDraw(int(draw.indexCount / 3 * draw.instanceCount));
    }
}

void MeshPass::BindInputs(const MeshDraw& draw)
{
    if (draw.mesh) {
        const SharedMesh& mesh = *draw.mesh;
        // Vertices are uploaded when a mesh is first drawn. Changing them later in the same mesh
        // would not reach the buffer.
        const auto [entry, isNew] = residents.try_emplace(mesh.get());
        if (isNew) {
            entry->second.mesh = mesh;
            entry->second.vertices.Upload(mesh->vertices);
        }
        entry->second.vertices.Bind();
    } else {
        batch.Bind();
    }
    using Type = gl::VertexArray::Type;
    gl::VertexArray::Attribute(0, 4, Type::Float, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::VertexArray::Attribute(1, 4, Type::SignedByte, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::VertexArray::Attribute(2, 4, Type::UnitByte, sizeof(MeshVertex), offsetof(MeshVertex, colour));

    // From here on the attributes take their data from the instances rather than the vertices.
    instances.Bind();
    // ES 3.0 draws have no first instance to give, so it goes into the offset, and this is why the
    // attributes are set for each draw.
    const auto perInstance = [&](int location, int count, size_t offset) {
        gl::VertexArray::Attribute(location, count, Type::Float, sizeof(MeshInstance),
                                   draw.firstInstance * sizeof(MeshInstance) + offset, true);
    };
    // A matrix input takes one location per column, here 3 to 6.
    for (int column = 0; column < 4; ++column)
        perInstance(3 + column, 4, offsetof(MeshInstance, placement) + column * sizeof(Vec4));
    perInstance(7, 4, offsetof(MeshInstance, tint));
    perInstance(8, 1, offsetof(MeshInstance, scroll));
}

} // namespace tide
