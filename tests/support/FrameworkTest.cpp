/*
 * Brings up the framework on a started engine, with the wall clock set to a fixed local time. A
 * restart carries the preferences over by hand: it copies them, restarts the engine, moves the
 * clock on and stores them again before the framework starts and can read them.
 */
#include "support/FrameworkTest.h"

#include "engine/core/Input.h"
#include "engine/core/WallClock.h"
#include "engine/services/Preferences.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Ui.h"
#include "framework/Components.h"
#include "framework/bus/Send.h"
#include "framework/tables/RefDataMgr.h"

namespace tide {
namespace {

void Store(std::string_view key, int value)
{
    Preferences::SetInt(key, value);
}
void Store(std::string_view key, float value)
{
    Preferences::SetFloat(key, value);
}
void Store(std::string_view key, const std::string& value)
{
    Preferences::SetString(key, value);
}

} // namespace

FrameworkTest::FrameworkTest()
{
    WallClock::Set(StartTime().UnixSeconds());
    // Two hours east of UTC the clock would now read 14:00, so it is moved by -7200 seconds to
    // read 12:00.
    WallClock::Advance(StartTime().SecondsSince(WallClock::Now())); // by the time zone's offset
    StartFramework();
}

FrameworkTest::~FrameworkTest()
{
    WallClock::Release();
}

void FrameworkTest::StartFramework()
{
    RegisterFrameworkComponents();
    RefDataMgr::Instance().LoadAll();
    Templates::Instantiate("ui/UIRoot");
}

void FrameworkTest::Restart(double secondsClosed)
{
    const auto save = Preferences::All();
    RestartEngine();
    WallClock::Advance(secondsClosed);
    // The overloads of Store write each value back under the type that it had.
    for (const auto& entry : save)
        std::visit([&](const auto& value) { Store(entry.first, value); }, entry.second);
    StartFramework();
}

const int& FrameworkTest::CountMessages(SendType type)
{
    // A deque does not move its elements when it grows at the end, so the address stays valid. It
    // also serves as the receiver's key, a different one for each counter.
    int* counter = &counters.emplace_back();
    Send::RegisterMsg(type, counter, [counter] { ++*counter; });
    return *counter;
}

void FrameworkTest::Tap(const SceneObject& object)
{
    TapAt(Ui::ScreenPoint(object).value());
}

void FrameworkTest::TapAt(Vec2 point)
{
    Input::QueuePress(point);
    Input::QueueRelease();
    RunFrames(2);
}

} // namespace tide
