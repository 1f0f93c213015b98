// The finished program on a display of the test's own, with no sound, playing on a save folder of the test's own.
#pragma once

#include "support/TempFolder.h"
#include "window/Desktop.h"

#include <gtest/gtest.h>

namespace tide {

class OnTheDesktop : public testing::Test {
protected:
    static constexpr int Width = 375, Height = 667;       // the size that the tests give the window
    static constexpr int SettingsX = 342, SettingsY = 32; // the middle of the main screen's settings button
    static constexpr Colour SettingsBlue{52, 149, 245};

    OnTheDesktop();

    /// Gives the game's window its size, and waits until the main screen shows and takes taps: where the loading
    /// picture has a white cloud, the settings button is blue.
    void WaitUntilLoaded();

    TempFolder save;
    Desktop desktop;
};

} // namespace tide
