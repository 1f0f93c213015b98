// The real game without a display, on a clock of its own. The playtest driver and the end-to-end tests both play
// through it. Points are pixels from the top left, as in a picture.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/RenderStats.h"
#include "playtest/Probe.h"
#include "playtest/Screenshot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tide::playtest {

struct Settings {
    std::string saveFolder;    // empty: nothing is saved
    std::string assetFolder;   // empty: the one beside the program
    std::string overlayFolder; // looked in before the assets
    std::uint64_t seed = 1;
    glm::ivec2 size{750, 1334};
    double now = 1'767'268'800; // Unix seconds: noon UTC on 1 January 2026
    bool echoErrors = false;    // logged errors also go to standard error
};

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Only one may live at a time. Whatever cannot be done throws an Error that says why.
class Harness {
public:
    static constexpr float FrameTime = 1.f / 60; // seconds
    static constexpr float DragTime = 0.25f;     // seconds

    /// Opens the save. Values put into Preferences before Start are what the game starts from.
    explicit Harness(Settings settings);
    /// Tears the game down without saving, as if it were killed.
    ~Harness();

    /// Creates the first scene and runs frames until loading is over.
    void Start();
    bool HasStarted() const { return started; }
    /// Tells the game that it is ending, so that it saves.
    void Quit();
    /// Tears the game down and opens the save again. The wall clock and the log go on.
    void Reset();
    /// Quits, stays closed for that long, and starts again on the same save.
    void Restart(double secondsClosed = 0);

    void Frame(float seconds = FrameTime);
    void Run(double seconds, float frameTime = FrameTime);
    /// Returns whether the condition came true within that time.
    bool RunUntil(const std::function<bool()>& condition, double seconds, float frameTime = FrameTime);
    /// Focus is lost, both clocks move on (a negative amount sets both back, as WallClock::Advance does), focus
    /// returns. No frame runs.
    void Away(double seconds);
    /// Both clocks move on while the game keeps its focus, as when the machine sleeps or the game is stopped. No frame
    /// runs: the next one comes that much later.
    void Sleep(double seconds);
    /// The wall clock alone moves on, or back, as when the player sets it. Focus is kept and no frame runs.
    void Jump(double seconds);
    /// Mean real time per frame of the last Run.
    double LogicMicros() const { return logicMicros; }

    /// Each of these three takes one frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Drag(Vec2 from, Vec2 to, float seconds = DragTime);
    void Pinch(float pixels);
    void Wheel(Vec2 point, float notches);
    /// Presses on the middle of FindOnScreen(path) and releases after that long: whatever lies on top gets it.
    void Tap(std::string_view path, double secondsHeld = 0);
    void TapAt(Vec2 point, double secondsHeld = 0);

    /// Puts that ground point in the middle of the screen at that zoom, at once.
    void Look(float x, float z, float size);

    /// The GL context is made at the first call of either.
    RenderStats Draw();
    Screenshot Shot();

    /// The lines logged since the last call of either; TakeErrors drops those that are not errors.
    std::vector<LogLine> TakeLog();
    std::vector<std::string> TakeErrors();

private:
    struct Graphics;

    void Open();
    void Close();
    void RunQueuedInput();

    Settings settings;
    std::unique_ptr<Graphics> graphics;
    std::vector<LogLine> log;
    double logicMicros = 0;
    bool started = false;
};

} // namespace tide::playtest
