/*
 * Steers SDL in programs started later to the test's X display, without sound, and tells by one
 * pixel's colour that the game has loaded.
 */
#include "window/OnTheDesktop.h"

#include <cstdlib>

namespace tide {

OnTheDesktop::OnTheDesktop()
{
    setenv("SDL_AUDIODRIVER", "dummy", true);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
}

void OnTheDesktop::WaitUntilLoaded()
{
    desktop.FindWindow(Width, Height);
    ASSERT_TRUE(desktop.Sees(SettingsX, SettingsY, SettingsBlue)) << "it has loaded";
    EXPECT_TRUE(desktop.HasSize(Width, Height)) << "it keeps the size that it was given as soon as it showed";
}

} // namespace tide
