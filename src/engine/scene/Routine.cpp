/*
 * Runs coroutines in slices from a shared list. Start queues a routine and runs it at once to its
 * first wait; Wait::await_suspend notes on the current entry what to resume and when, and the step
 * calls resume the entries that are due. Stopping a routine or hiding its owner merely marks it as
 * over, and its frame stays until the clean-up at the end of the frame.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace tide {

struct RunningRoutine {
    explicit RunningRoutine(Routine routine) : routine(std::move(routine)) {}

    bool IsDue(bool endOfFrame) const
    {
        if (endOfFrame || waitKind == Wait::Kind::EndOfFrame)
            return endOfFrame && waitKind == Wait::Kind::EndOfFrame;
        // Even a wait of zero seconds lasts until a later frame, since the frame number has to
        // grow.
        return Time::Frame() > waitFrame && Clock() >= wakeTime;
    }

    double Clock() const { return waitKind == Wait::Kind::Unscaled ? Time::UnscaledNow() : Time::Now(); }

    Routine routine;
    std::coroutine_handle<> waiting; // the innermost awaited routine
    Wait::Kind waitKind = Wait::Kind::Scaled;
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
    Handle<Component> owner;
    std::uint32_t ownerEpoch = 0;
    bool owned = false;
    bool stopped = false;
};

namespace {

Routine CallAfter(float seconds, std::function<void()> callback)
{
    co_await Wait::Seconds(seconds);
    if (callback)
        callback();
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const
{
    RunningRoutine& running = *Routines::Instance().current;
    running.waiting = waiting;
    running.waitKind = kind;
    running.waitFrame = Time::Frame();
    // Clock reads waitKind, which must therefore be set by now.
    running.wakeTime = running.Clock() + seconds;
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = running.lock();
    return routine && !Routines::IsOver(*routine);
}

void RoutineHandle::Stop()
{
    if (const auto routine = running.lock())
        routine->stopped = true;
}

RoutineHandle Routines::Start(Routine routine, Component* owner)
{
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    running->waiting = running->routine.frame;
    if (owner) {
        running->owned = true;
        running->owner = owner;
        running->ownerEpoch = owner->routineEpoch;
    }
    Instance().all.push_back(running);
    Instance().Resume(*running);

    RoutineHandle handle;
    handle.running = running;
    return handle;
}

RoutineHandle Routines::Delay(float seconds, std::function<void()> callback)
{
    return Start(CallAfter(seconds, std::move(callback)));
}

void Routines::StopAll()
{
    // The shared list is already empty while the frames are destroyed, so destructors of their
    // locals do not meet it half cleared.
    const auto dropped = std::exchange(Instance().all, {});
}

bool Routines::IsOver(const RunningRoutine& running)
{
    // The owned flag tells a routine whose owner is gone from one that never had an owner; both
    // have a null handle.
    return running.stopped || (running.owned && (!running.owner || running.owner->routineEpoch != running.ownerEpoch));
}

void Routines::Resume(RunningRoutine& running)
{
    // A routine may start another while it runs. Restoring the outer one lets its next wait land
    // on its own entry.
    RunningRoutine* const outer = std::exchange(current, &running);
    running.waiting.resume();
    current = outer;

    // This is the outermost frame: an awaited routine that ends passes control back to its caller
    // within the same resume. An exception kept by the promise is thrown again here, under
    // Guarded.
    if (running.routine.frame.done()) {
        running.stopped = true;
        Guarded([&] { running.routine.await_resume(); });
    }
}

void Routines::ResumeDue(bool endOfFrame)
{
    // Routines started during the loop lie beyond count and have already run to their first wait.
    // Indices are used because adding them may move the list's storage.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        RunningRoutine& running = *all[i];
        if (running.IsDue(endOfFrame) && !IsOver(running))
            Resume(running);
    }
    if (endOfFrame)
        std::erase_if(all, [](const auto& running) { return IsOver(*running); });
}

} // namespace tide
