// A window with a current OpenGL ES 3.0 context.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace tide {

class GlWindow {
public:
    /// A resizable portrait window. Throws if there is no display or no GLES 3.
    explicit GlWindow(const std::string& title);
    /// Only the context, for drawing pictures without a display.
    static GlWindow Offscreen() { return GlWindow(); }

    /// Does nothing if the picture cannot be read.
    void SetIcon(const std::string& pngPath);

    glm::ivec2 SizeInPixels() const;
    /// The size in the units of mouse events, which on a high-DPI display are larger than pixels.
    glm::ivec2 SizeInPoints() const;
    /// Of the display that the window is on, in hertz.
    int RefreshRate() const;

    void SetVerticalSync(bool on);
    void Swap();

private:
    /// Holds SDL's video system.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    GlWindow();
    void Create(const std::string& title, glm::ivec2 size, unsigned flags);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, nullptr};
};

} // namespace tide
