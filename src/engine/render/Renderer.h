// Draws the scene with OpenGL ES 3.0: the shadow map, the world, its particles and trails, then the canvases.
#pragma once

#include "engine/render/RenderStats.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tide {

/// Needs a current GL context for its whole life. The window needs neither depth nor multisampling: a frame is drawn
/// offscreen and then shown or read. Drawing changes nothing in the game.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws a frame of this many pixels, as the main camera sees it.
    RenderStats Draw(int width, int height);

    /// Copies the last frame to the middle of the window, between bars if the window is larger.
    void Present(int windowWidth, int windowHeight);

    /// The last frame as opaque RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels();

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

} // namespace tide
