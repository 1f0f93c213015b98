/*
 * Draws the world into a multisampled target, resolves it into a plain one and lays the canvases
 * over that. The plain target outlives the call, and both Present and ReadPixels take the picture
 * from it, so Draw must come before them. Targets are made anew only when the size changes.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/geometry/MeshRenderer.h"
#include "engine/render/EffectPass.h"
#include "engine/render/MeshPass.h"
#include "engine/render/UiPass.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace tide {
namespace {

constexpr int Samples = 4;
constexpr Colour Background = Colour::Hex(0x149CE0); // where nothing is drawn: the open sea
constexpr Colour Bars = Colour::Hex(0x141C46);
// Works because the shaders multiply time by multiples of 0.05: over 40 pi seconds a factor of
// 0.25 makes 5 whole turns and one of 0.45 makes 9.
constexpr double WavePeriod = 40 * double(Pi); // seconds after which every wave of the water is back where it began

// The scissor test would confine the clear to its rectangle, so it is switched off, and stays off.
void Clear(const Colour& colour)
{
    glDisable(GL_SCISSOR_TEST);
    glClearColor(colour.r, colour.g, colour.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

struct Renderer::Passes {
    MeshQueue queue;
    MeshPass meshes;
    UiPass ui;
    EffectPass effects;
    std::optional<gl::Target> world; ///< multisampled, with depth
    std::optional<gl::Target> frame; ///< the resolved world, with the canvases over it

    void DrawWorld(const View& view, RenderStats& stats)
    {
        queue.Begin(view);
        MeshRenderer::Shown().ForEach([this](const MeshRenderer& shown) {
            const Vec4 tint(shown.tint.r, shown.tint.g, shown.tint.b, shown.tint.a);
            // Wrapped as a double, before the float loses the fine steps of a belt that has run
            // for long.
            const auto scroll = float(std::fmod(shown.Scroll(), Mesh::BeltPitch));
            queue.Add(shown.mesh, {shown.Object().WorldMatrix(), tint, scroll}, shown.castsShadow);
        });
        // Is handed the queue, so it must come before Finish sorts what was added.
        effects.Gather(view, queue);
        queue.Finish();

        meshes.Draw(queue, view, float(std::fmod(Time::Now(), WavePeriod)), Background, *world, stats);
        effects.Draw(view, stats);
        glDisable(GL_DEPTH_TEST);
        // OpenGL ES 3.0 resolves samples only between equal rectangles, so this copy stays at 0, 0
        // and Present does the centring.
        world->CopyTo(frame->Id(), 0, 0, view.width, view.height);
    }
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

RenderStats Renderer::Draw(int width, int height)
{
    if (!passes->frame || passes->frame->width != width || passes->frame->height != height) {
        passes->world.emplace(width, height, Samples, true);
        passes->frame.emplace(width, height, 0, false);
    }

    RenderStats stats;
    const Camera* camera = Camera::Main();
    if (camera)
        passes->DrawWorld(View(camera->Projection() * camera->View(), width, height), stats);
    passes->frame->Bind();
    // With a camera the copied world already covers the frame; without one the last frame would
    // still be there.
    if (!camera)
        Clear(Background);
    passes->ui.Draw(stats);
    return stats;
}

void Renderer::Present(int windowWidth, int windowHeight)
{
    const std::optional<gl::Target>& frame = passes->frame;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!frame || frame->width != windowWidth || frame->height != windowHeight)
        Clear(Bars);
    // A frame 1280 wide in a window of 1920 starts at 320. If the window is smaller the offset is
    // negative, and the frame's middle is what shows.
    if (frame)
        frame->CopyTo(0, (windowWidth - frame->width) / 2, (windowHeight - frame->height) / 2, frame->width,
                      frame->height);
}

std::vector<std::uint8_t> Renderer::ReadPixels()
{
    if (!passes->frame)
        return {};
    const gl::Target& frame = *passes->frame;
    const std::ptrdiff_t row = frame.width * 4;
    std::vector<std::uint8_t> pixels(size_t(row * frame.height));
    frame.Bind();
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL gives the bottom row first. Rows are swapped in pairs from the outside in, and the
    // middle one of an odd height stays put.
    for (int y = 0; y < frame.height / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row, pixels.end() - (y + 1) * row);
    // Blending can leave other alpha values in the frame.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 255;
    return pixels;
}

} // namespace tide
