// Work that is spread over frames: routines, written as coroutines, and delayed calls.
//
//     Routine Blink(Handle<SceneObject> lamp)
//     {
//         co_await Wait::Seconds(0.5f);
//         if (lamp)
//             lamp->SetActive(false);
//     }
//
// A routine outlives its caller: take parameters by value, and never make one of a lambda that captures.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tide {

class Component;

/// What a routine waits for. It may also `co_await` another routine, which then runs to its end as a part of it.
struct Wait {
    enum class Kind { Scaled, Unscaled, EndOfFrame } kind = Kind::Scaled;
    float seconds = 0;

    static Wait NextFrame() { return {}; }
    /// Of scaled time; at least until the next frame.
    static Wait Seconds(float seconds) { return {Kind::Scaled, seconds}; }
    static Wait UnscaledSeconds(float seconds) { return {Kind::Unscaled, seconds}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

/// The return type of a coroutine. It does nothing until it is started or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept
            {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller)
    {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const
    {
        if (frame.promise().error)
            std::rethrow_exception(frame.promise().error);
    }

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

struct RunningRoutine;

/// A started routine or delayed call. An empty handle, or one whose routine has ended, is safe to use.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop();

private:
    friend class Routines;
    std::weak_ptr<RunningRoutine> running;
};

class Routines : public Singleton<Routines> {
public:
    /// Runs the routine to its first wait. With an `owner` it ends when the owner's object is hidden or destroyed.
    static RoutineHandle Start(Routine routine, Component* owner = nullptr);
    /// Calls back after `seconds` of scaled time, and not before the next frame.
    static RoutineHandle Delay(float seconds, std::function<void()> callback);

    static void Step() { Instance().ResumeDue(false); }
    static void StepEndOfFrame() { Instance().ResumeDue(true); }
    static void StopAll();

private:
    friend struct Wait;
    friend class RoutineHandle;

    static bool IsOver(const RunningRoutine& running);
    void Resume(RunningRoutine& running);
    void ResumeDue(bool endOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> all;
    RunningRoutine* current = nullptr;
};

} // namespace tide
