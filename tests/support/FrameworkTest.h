// A fixture with the framework ready for use: the real tables, an empty save in memory, a stopped wall clock and the UI
// root. There is no Launch: a test initialises and ticks the managers that it is about.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/bus/SendType.h"
#include "support/EngineTest.h"

#include <deque>

namespace tide {

class FrameworkTest : public EngineTest {
protected:
    /// Local time at the start of every test.
    static DateTime StartTime() { return {2026, 6, 15, 12}; }

    FrameworkTest();
    ~FrameworkTest() override;

    /// Tears everything down, lets that long pass, and starts the framework again on the same save. It does not send
    /// `SaveGame` first.
    void Restart(double secondsClosed = 0);

    /// A counter of the messages of that type, from now until the next restart.
    const int& CountMessages(SendType type);

    /// Presses and releases, one frame each, on the middle of a UI object or at a point from the bottom left.
    static void Tap(const SceneObject& object);
    static void TapAt(Vec2 point);

private:
    static void StartFramework();

    std::deque<int> counters;
};

} // namespace tide
