#include "window/Desktop.h"

#include "engine/core/Log.h"

#include <X11/Xlib.h>

namespace tide {

// Xvfb picks a free display and prints its number.
Desktop::Desktop() : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"})
{
    if (!Eventually([this] { return server.Output().ends_with('\n'); }))
        Fail("Xvfb does not start: {}", server.Errors());
    setenv("DISPLAY", fmt::format(":{}", std::stoi(server.Output())).c_str(), true);
    display = XOpenDisplay(nullptr);
    if (!display)
        Fail("Xvfb takes no connection");
}

Desktop::~Desktop()
{
    XCloseDisplay(display);
}

void Desktop::FindWindow(int width, int height)
{
    Process search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tidebrick$"});
    if (search.ExitStatus() != 0)
        Fail("the game opens no window");
    window = std::stoul(search.Output());
    XMoveResizeWindow(display, window, 0, 0, width, height);
    XSync(display, False);
}

void Desktop::Click(int x, int y) const
{
    Process click({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
                   "click", "1"});
    if (click.ExitStatus() != 0)
        Fail("cannot click: {}", click.Errors());
}

void Desktop::TakeFocusAway() const
{
    XSetInputFocus(display, None, RevertToNone, CurrentTime);
    XSync(display, False);
}

void Desktop::Close() const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

} // namespace tide
