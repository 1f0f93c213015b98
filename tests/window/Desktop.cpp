#include "window/Desktop.h"

#include "engine/core/Log.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace tide {

namespace {

constexpr int ColourTolerance = 24; // in each channel, for the smoothing of edges and the blending of a shade

constexpr const char* BoxFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// The font path of a desktop: besides the server's own fixed font, which no message box asks for, a plain one.
std::string FontPath(const TempFolder& fonts)
{
    fonts.Write("fonts.dir", "1\nDejaVuSans.ttf -misc-dejavu sans-medium-r-normal--0-0-0-0-p-0-iso10646-1\n");
    std::filesystem::create_symlink(BoxFont, fonts.Path() + "/DejaVuSans.ttf");
    return "built-ins," + fonts.Path();
}

/// Lets a request that fails come back empty: Xlib's own handler ends the process on any error, such as the read of a
/// window that is not viewable yet or a window that has just gone.
class XErrorsIgnored {
public:
    XErrorsIgnored() : usual(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    ~XErrorsIgnored() { XSetErrorHandler(usual); }
    XErrorsIgnored(const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;

private:
    XErrorHandler usual;
};

} // namespace

// Xvfb picks a free display and prints its number.
Desktop::Desktop()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-fp", FontPath(fonts)})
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
    // A search ends with an error where a window that it looks at goes meanwhile, as that of a game just ended.
    std::string found;
    Eventually([&] {
        Process search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tidebrick$"});
        found = search.ExitStatus() == 0 ? search.Output() : "";
        return !found.empty();
    });
    if (found.empty())
        Fail("the game opens no window");
    window = std::stoul(found);
    XMoveResizeWindow(display, window, 0, 0, width, height);
    XSync(display, False);
}

bool Desktop::HasSize(int width, int height) const
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.width == width &&
           attributes.height == height;
}

void Desktop::Click(int x, int y) const
{
    Process click({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
                   "click", "1"});
    if (click.ExitStatus() != 0)
        Fail("cannot click: {}", click.Errors());
}

bool Desktop::Sees(int x, int y, Colour colour) const
{
    const auto near = [](unsigned long seen, int wanted) {
        return std::abs(static_cast<int>(seen & 0xff) - wanted) <= ColourTolerance;
    };
    return Eventually([&] {
        const XErrorsIgnored unreadable;
        XImage* const image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return false;
        const unsigned long pixel = XGetPixel(image, 0, 0); // the server's 24-bit true colour
        XDestroyImage(image);
        return near(pixel >> 16, colour.red) && near(pixel >> 8, colour.green) && near(pixel, colour.blue);
    });
}

void Desktop::TakeFocusAway() const
{
    XSetInputFocus(display, None, RevertToNone, CurrentTime);
    XSync(display, False);
}

void Desktop::Close() const
{
    Close(window);
}

bool Desktop::SeesMessageBox() const
{
    return FindMessageBox() != 0;
}

bool Desktop::CloseMessageBox() const
{
    const unsigned long box = FindMessageBox();
    if (box)
        Close(box);
    return box != 0;
}

unsigned long Desktop::FindMessageBox() const
{
    const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
    const auto isGames = [&](Window candidate) {
        XWindowAttributes attributes{};
        if (candidate == window || !XGetWindowAttributes(display, candidate, &attributes) ||
            attributes.map_state != IsViewable)
            return false;
        Atom type = None;
        int format = 0;
        unsigned long length = 0, left = 0;
        unsigned char* name = nullptr;
        XGetWindowProperty(display, candidate, nameAtom, 0, 64, False, AnyPropertyType, &type, &format, &length, &left,
                           &name);
        const bool named = name && std::string_view(reinterpret_cast<char*>(name), length) == "Tidebrick";
        XFree(name);
        return named;
    };

    Window box = 0;
    Eventually([&] {
        const XErrorsIgnored gone; // a window of the list may have closed before it is asked about
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        for (unsigned int i = 0; i < count; ++i)
            box = isGames(children[i]) ? children[i] : box;
        XFree(children);
        return box != 0;
    });
    return box;
}

void Desktop::Close(unsigned long which) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = which;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSendEvent(display, which, False, NoEventMask, &event);
    XSync(display, False);
}

} // namespace tide
