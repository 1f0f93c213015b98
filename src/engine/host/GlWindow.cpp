#include "engine/host/GlWindow.h"

#include <SDL.h>
#include <stb_image.h>

#include <algorithm>
#include <stdexcept>

namespace tide {
namespace {

constexpr glm::ivec2 FullSize{750, 1334};
constexpr glm::ivec2 SmallestSize{270, 480};
constexpr float ShareOfDisplay = 0.9f; // of its usable height; the rest is for the title bar
constexpr int UsualRefreshRate = 60;

[[noreturn]] void FailInSdl(const std::string& what)
{
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

glm::ivec2 StartingSize()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return FullSize;
    const int height = std::clamp(static_cast<int>(usable.h * ShareOfDisplay), SmallestSize.y, FullSize.y);
    return {height * FullSize.x / FullSize.y, height};
}

} // namespace

GlWindow::Video::Video(bool offscreen)
{
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event
    } else {
        // Left to itself SDL falls back on drivers that show nothing. SDL_VIDEODRIVER still has the last word.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailInSdl("there is no display to open a window on");
}

GlWindow::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow() : video(/*offscreen=*/true)
{
    Create("", {1, 1}, SDL_WINDOW_HIDDEN);
}

GlWindow::GlWindow(const std::string& title) : video(/*offscreen=*/false)
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"); // a small window among others
    // Shown only once it is whole: on X11 the smallest size puts the window back at its first size and place, which
    // would undo a move or a resize that came as soon as it showed.
    Create(title, StartingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    SDL_SetWindowMinimumSize(window.get(), SmallestSize.x, SmallestSize.y);
    SDL_ShowWindow(window.get());
}

void GlWindow::Create(const std::string& title, glm::ivec2 size, unsigned flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    constexpr int Centred = SDL_WINDOWPOS_CENTERED;
    window = {SDL_CreateWindow(title.c_str(), Centred, Centred, size.x, size.y, flags | SDL_WINDOW_OPENGL),
              SDL_DestroyWindow};
    if (window)
        context = {SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext};
    if (!context)
        FailInSdl("OpenGL ES 3.0 is not available");
}

void GlWindow::SetIcon(const std::string& pngPath)
{
    constexpr int Channels = 4;
    int width = 0, height = 0;
    stbi_uc* pixels = stbi_load(pngPath.c_str(), &width, &height, nullptr, Channels);
    if (!pixels)
        return;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * Channels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

glm::ivec2 GlWindow::SizeInPixels() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::SizeInPoints() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

int GlWindow::RefreshRate() const
{
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void GlWindow::SetVerticalSync(bool on)
{
    SDL_GL_SetSwapInterval(on ? 1 : 0); // where the driver refuses, the frame clock still keeps the pace
}

void GlWindow::Swap()
{
    SDL_GL_SwapWindow(window.get());
}

} // namespace tide
