/*
 * Runs the engine frame by frame on a wall clock that is set by hand. The constructor opens the
 * save and the engine, and Start then creates the game and loads it. Gestures queue input and run
 * frames until the queue is empty, while Run and RunUntil let time pass. Assets, preferences, the
 * clock and the log sink belong to the whole process, so the harness has to put them in place
 * before the engine starts and let go of the sink and the clock at its end.
 */
#include "playtest/Harness.h"

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/host/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "views/camera/CameraCTR.h"

#include <chrono>
#include <utility>

namespace tide::playtest {
namespace {

constexpr double LongestLoading = 60; // seconds of game time

long long FrameCount(double seconds, float frameTime)
{
    // Written as a negated test so that NaN is refused too.
    if (!(frameTime > 0 && seconds >= 0))
        Fail("a run needs a time of 0 or more and a frame time above 0");
    // One second at 1/60 gives 60 frames. A time of 0.001 rounds to 0 and is raised to 1, so that
    // a short wait still runs a frame; only 0 gives none.
    return std::max(std::llround(seconds / frameTime), seconds > 0 ? 1LL : 0LL);
}

} // namespace

struct Harness::Graphics {
    // Members are made in this order and destroyed in reverse, so the renderer has its GL context
    // for its whole life.
    GlWindow window = GlWindow::Offscreen();
    Renderer renderer;
};

Harness::Harness(Settings wanted) : settings(std::move(wanted))
{
    if (!settings.assetFolder.empty())
        Assets::SetFolder(settings.assetFolder);
    WallClock::Set(settings.now);
    // The sink holds this object's address, so it must be taken away before the object is gone.
    Log::SetSink([this](LogLevel level, std::string_view text) {
        log.push_back({level, std::string(text)});
        if (settings.echoErrors && level == LogLevel::Error)
            fmt::print(stderr, "error: {}\n", text);
    });
    try {
        // No destructor runs for an object whose constructor throws, so this does the clearing up.
        Open();
    } catch (...) {
        Close();
        Log::SetSink({});
        throw;
    }
}

Harness::~Harness()
{
    // Closing comes first, so that lines logged during the teardown still find the sink and the
    // log.
    Close();
    Log::SetSink({});
    WallClock::Release();
}

void Harness::Open()
{
    if (!settings.overlayFolder.empty())
        Assets::AddOverlay(settings.overlayFolder);
    if (!settings.saveFolder.empty())
        Preferences::Open(settings.saveFolder);
    Screen::Resize(settings.size.x, settings.size.y);
    // Seeded at each opening, so that a game after a reset draws the same numbers as the first
    // one.
    Random::Seed(settings.seed);
    Engine::Start();
}

void Harness::Close()
{
    graphics.reset();
    Engine::Shutdown();
    started = false;
}

void Harness::Start()
{
    // The flag is set before loading begins, so a Start that failed to load needs a Reset before
    // the next try.
    if (std::exchange(started, true))
        Fail("the game has started already");
    StartGame();
    if (!RunUntil(GameIsLoaded, LongestLoading))
        Fail("loading does not end; see the log");
}

void Harness::Quit()
{
    if (std::exchange(started, false))
        Engine::Quit();
    // Flushes even if the game never started, which keeps values that were only set beforehand.
    if (!Preferences::Flush())
        Fail("the game could not be saved");
}

void Harness::Reset()
{
    Close();
    Open();
}

void Harness::Restart(double secondsClosed)
{
    Quit();
    // The clock moves after the save and before the new start, so the game finds the time gone by
    // when it loads.
    WallClock::Advance(secondsClosed);
    Reset();
    Start();
}

void Harness::Frame(float seconds)
{
    Engine::Frame(seconds);
    Preferences::FlushWhenDue(seconds);
}

void Harness::Run(double seconds, float frameTime)
{
    const long long frames = FrameCount(seconds, frameTime);
    const double wallStart = WallClock::UnixSeconds();
    const auto realStart = std::chrono::steady_clock::now();
    for (long long frame = 1; frame <= frames; ++frame) {
        // Set before the frame, which thus sees the time at its own end. A run of 1 second with
        // frames of 0.3 takes 3 frames: the engine gets 0.9 seconds, but the clock moves on by the
        // full second.
        WallClock::Set(wallStart + seconds * frame / frames); // adding up frame times would miss the whole second
        Engine::Frame(frameTime);
    }
    if (frames > 0)
        logicMicros =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - realStart).count() / frames;
    Preferences::FlushWhenDue(static_cast<float>(seconds)); // once, or a long run would mostly wait for the disk
}

bool Harness::RunUntil(const std::function<bool()>& condition, double seconds, float frameTime)
{
    // The condition is tested before the first frame and again after the last, so a time of 0
    // makes a single test.
    for (long long frames = FrameCount(seconds, frameTime); !condition(); --frames) {
        if (frames == 0)
            return false;
        if (GameIsLoaded()) // loading takes no time by the wall clock
            WallClock::Advance(frameTime);
        Frame(frameTime);
    }
    return true;
}

void Harness::Away(double seconds)
{
    Engine::SetFocus(false);
    WallClock::Advance(seconds);
    Engine::SetFocus(true);
}

void Harness::Sleep(double seconds)
{
    if (!(seconds >= 0))
        Fail("a sleep needs a time of 0 or more");
    WallClock::Advance(seconds);
}

void Harness::Jump(double seconds)
{
    WallClock::Change(seconds);
}

void Harness::Press(Vec2 point)
{
    // Points here count down from the top edge, while the input counts up from the bottom.
    Input::QueuePress(FlipY(point));
    RunQueuedInput();
}

void Harness::Move(Vec2 point)
{
    Input::QueueMove(FlipY(point));
    RunQueuedInput();
}

void Harness::Release()
{
    Input::QueueRelease();
    RunQueuedInput();
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds)
{
    // At least one move, even for a drag of no time, so that the pointer reaches its goal before
    // the release. The usual 0.25 seconds make 15 moves.
    const long long frames = std::max(FrameCount(seconds, FrameTime), 1LL);
    Press(from);
    for (long long frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Release();
}

void Harness::Pinch(float pixels)
{
    Input::QueuePinch(pixels);
    RunQueuedInput();
}

void Harness::Wheel(Vec2 point, float notches)
{
    // The pointer is moved first, so that the wheel turns over that point and not over the last
    // one.
    Input::QueueMove(FlipY(point));
    Input::QueueWheel(notches);
    RunQueuedInput();
}

void Harness::Tap(std::string_view path, double secondsHeld)
{
    const SceneObject* object = FindOnScreen(path);
    if (!object)
        Fail("nothing that matches {} is shown on the screen", path);
    TapAt(MiddleOf(*object), secondsHeld);
}

void Harness::TapAt(Vec2 point, double secondsHeld)
{
    Press(point);
    Run(secondsHeld);
    Release();
}

void Harness::RunQueuedInput()
{
    while (Input::HasQueuedEvents())
        Frame();
}

void Harness::Look(float x, float z, float size)
{
    Camera* camera = Camera::Main();
    if (!camera)
        Fail("there is no camera yet");
    if (!(size > 0))
        Fail("the size must be above 0");

    SceneObject& object = camera->Object();
    const Vec3 forward = object.Forward();
    // Goes back from the ground point along the line of sight to the height the camera had. At
    // height 100 with forward (0, -0.8, 0.6) the factor is -125, which puts the camera at (x, 100,
    // z - 75). The camera must not look level, or this divides by zero.
    object.SetPosition(Vec3(x, 0, z) + forward * (object.Position().y / forward.y));
    camera->size = size;
    if (CameraCTR* control = object.Get<CameraCTR>()) {
        // The control has a focus and a size of its own; both are brought into line so that it
        // does not pull the view away again.
        control->StopFocus();
        control->OrSize = size;
    }
}

RenderStats Harness::Draw()
{
    if (!graphics)
        graphics = std::make_unique<Graphics>();
    return graphics->renderer.Draw(Screen::Width(), Screen::Height());
}

Screenshot Harness::Shot()
{
    // Has to come first: it makes the graphics if need be and draws the picture that is read back.
    Draw();
    return {Screen::Width(), Screen::Height(), graphics->renderer.ReadPixels()};
}

std::vector<LogLine> Harness::TakeLog()
{
    return std::exchange(log, {});
}

std::vector<std::string> Harness::TakeErrors()
{
    std::vector<std::string> errors;
    // The loop keeps the returned list alive until it ends, so the texts can be moved out of it.
    for (LogLine& line : TakeLog())
        if (line.level == LogLevel::Error)
            errors.push_back(std::move(line.text));
    return errors;
}

} // namespace tide::playtest
