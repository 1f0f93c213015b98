/*
 * Plays tweens by moving each to an absolute time, rather than by adding small changes. Start puts
 * a shared TweenState into the runner and returns a weak handle to it; Tweens::Update advances the
 * clocks and calls Seek. A state with a Change writes to its target, while a sequence passes its
 * own time on to its steps, less their start times. Steps therefore leave the runner and are owned
 * by their sequence. Ended tweens are dropped after the walk, and handles to them then find
 * nothing to lock.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tide {
namespace {

/// What a single tween does to its target.
class Change {
public:
    virtual ~Change() = default;
    /// Notes the starting value and returns how far the goal is from it.
    virtual float Begin(SceneObject& target) = 0;
    virtual void Apply(SceneObject& target, float progress) = 0;
};

float Distance(Vec3 from, Vec3 to)
{
    return glm::distance(from, to);
}

float Distance(Quat from, Quat to)
{
    // A quaternion and its negative are the same rotation, so abs measures the shorter way, the
    // one that slerp takes. The min keeps rounding from pushing acos out of range. A dot of 0.7071
    // gives 90 degrees.
    return 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)) * RadToDeg;
}

Vec3 Between(Vec3 from, Vec3 to, float progress)
{
    return glm::mix(from, to, progress);
}

Quat Between(Quat from, Quat to, float progress)
{
    return glm::slerp(from, to, progress);
}

// Get and Set are member functions of SceneObject, so one class serves position, rotation and
// scale.
template <typename T, auto Get, auto Set>
class PoseChange final : public Change {
public:
    explicit PoseChange(T goal) : goal(goal) {}

    float Begin(SceneObject& target) override
    {
        start = (target.*Get)();
        return Distance(start, goal);
    }
    void Apply(SceneObject& target, float progress) override { (target.*Set)(Between(start, goal, progress)); }

private:
    T start{}, goal;
};

class NumberChange final : public Change {
public:
    NumberChange(float from, float to, std::function<void(float)> apply) : from(from), to(to), apply(std::move(apply))
    {
    }

    // Both ends are known from the start, so nothing is read from the target.
    float Begin(SceneObject&) override { return std::abs(to - from); }
    void Apply(SceneObject&, float progress) override { apply(glm::mix(from, to, progress)); }

private:
    float from, to;
    std::function<void(float)> apply;
};

} // namespace

struct TweenState {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Handle<SceneObject> target;
    std::unique_ptr<Change> change; // none in a sequence
    std::vector<Step> steps;        // in the order in which they start
    float joinTime = 0;             // when the step appended last starts

    // Seconds of one pass, or the speed until a speed-based tween begins. For a sequence, the time
    // at which its last step ends.
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool unscaled = false;
    std::function<void()> onComplete;

    // Advanced by Tweens::Update, delay included. Steps do not use it, as their sequence hands
    // them the time; their own `unscaled` has no effect either.
    double elapsed = 0;
    bool begun = false;
    bool ended = false;
    bool isStep = false; // played by a sequence, not by the runner

    bool IsActive() const { return !ended && target; }

    /// Moves to `time` (the delay included), and ends if that is past the end.
    void Seek(double time)
    {
        time -= delay;
        if (!IsActive() || time < 0)
            return;
        const bool isOver = change ? SeekChange(time) : SeekSteps(time);
        // Applying a change can run a caller's function, which may kill this tween or destroy the
        // target. The callback is then no longer due.
        if (!isOver || !IsActive())
            return;
        // Set before the callback, so that a Kill from inside it cannot complete the tween again.
        // Moving the callback out also releases what it captured once it has run.
        ended = true;
        if (const auto callback = std::exchange(onComplete, nullptr))
            callback();
    }

    void Complete()
    {
        // An endless tween has no end to seek, so it is cut to a single pass that finishes at the
        // goal.
        if (loops == Tween::Forever)
            loops = 1;
        // Infinity outlasts the delay and any loop count. A tween that has not begun yet still
        // reads its starting value on the way.
        Seek(INFINITY);
    }

    void AddStep(std::shared_ptr<TweenState> step, float start)
    {
        // The length of a step must be known now, to place what follows. A speed-based one learns
        // its length only when it begins.
        if (change || step->speedBased || step->loops != 1)
            Fail("only a sequence has steps, and they play once for a fixed time");
        step->isStep = true;
        // After a step of 1 second, appending one of 2 seconds with a delay of 0.5 sets `joinTime`
        // to 1 and `duration` to 3.5. The step's delay and duration are read just once, so they
        // must be set before it is added.
        joinTime = start;
        duration = std::max(duration, start + step->delay + step->duration);
        steps.push_back({start, std::move(step)});
    }

private:
    bool SeekChange(double time)
    {
        // The start is read on the first seek past the delay, so a step goes on from where the one
        // before it left the target. At a speed of 5, a distance of 10 becomes 2 seconds.
        if (!std::exchange(begun, true)) {
            const float distance = change->Begin(*target);
            if (speedBased)
                duration = duration > 0 ? distance / duration : 0;
        }

        // Without a duration the tween is over at once, even when it loops forever, which also
        // keeps the divisions below away from zero.
        const bool isOver = !(duration > 0) || (loops != Tween::Forever && time >= double(duration) * loops);
        // With a duration of 2 and 3 loops, time 5 is pass 2 at t = 0.5. Passes count from 0 and
        // the odd ones of a yoyo run backwards, so a yoyo of two loops ends on its starting value.
        const double pass = isOver ? std::max(loops, 1) - 1 : std::floor(time / duration);
        const float t = isOver ? 1 : float(time / duration - pass);
        const bool backwards = loopType == LoopType::Yoyo && std::fmod(pass, 2) != 0;
        change->Apply(*target, Eased(ease, backwards ? 1 - t : t));
        return isOver;
    }

    bool SeekSteps(double time)
    {
        // Rounding must not leave the last step a hair short of its end.
        const bool isOver = time >= duration;
        // Going in order matters when one frame spans several steps: with two steps of 1 second,
        // time 1.2 first ends the one, then begins the other at 0.2. A step's callback may kill
        // the sequence, so that is checked before each step.
        for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
            TweenState& step = *steps[i].tween;
            // A step that was still to play has lost its target. This stops the whole sequence,
            // and Seek then skips its callback.
            if (!step.ended && !step.target)
                ended = true;
            else
                step.Seek(isOver ? INFINITY : time - steps[i].start);
        }
        return isOver;
    }
};

namespace {

// Keeps running tweens alive, since handles hold weak pointers.
struct TweenRunner : Singleton<TweenRunner> {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

Tween Start(SceneObject& target, std::unique_ptr<Change> change, float seconds)
{
    const auto state = std::make_shared<TweenState>();
    state->target = &target;
    state->change = std::move(change);
    state->duration = seconds;
    TweenRunner::Instance().tweens.push_back(state);
    return Tween(state);
}

template <auto Get, auto Set, typename T>
Tween StartPose(SceneObject& target, T goal, float seconds)
{
    return Start(target, std::make_unique<PoseChange<T, Get, Set>>(goal), seconds);
}

} // namespace

Tween Tween::SetEase(Ease ease) const
{
    if (const auto tween = state.lock())
        tween->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    // Seek subtracts the delay from the whole elapsed time, so a change on a running tween shifts
    // it: at 3 seconds, raising the delay from 0 to 1 moves it back to 2.
    if (const auto tween = state.lock())
        tween->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (const auto tween = state.lock()) {
        tween->loops = count;
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::SetSpeedBased() const
{
    if (const auto tween = state.lock())
        tween->speedBased = true;
    return *this;
}

Tween Tween::SetUnscaled() const
{
    if (const auto tween = state.lock())
        tween->unscaled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (const auto tween = state.lock())
        tween->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(Tween step) const
{
    // A step tests true only while it is active, so its lock succeeds here, and a step that has
    // ended is ignored.
    if (const auto sequence = state.lock(); sequence && step)
        sequence->AddStep(step.state.lock(), sequence->duration);
    return *this;
}

Tween Tween::Join(Tween step) const
{
    if (const auto sequence = state.lock(); sequence && step)
        sequence->AddStep(step.state.lock(), sequence->joinTime);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    // A state with neither a change nor steps acts as an empty sequence that is over once its
    // duration has passed, which makes it a plain wait.
    return IsActive() ? Append(Start(*state.lock()->target, nullptr, seconds)) : *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const
{
    // A step without length ends as soon as the sequence reaches it, so the callback runs in its
    // turn among the steps.
    return IsActive() ? Append(Start(*state.lock()->target, nullptr, 0).OnComplete(std::move(callback))) : *this;
}

void Tween::Kill(bool complete) const
{
    if (const auto tween = state.lock()) {
        if (complete)
            tween->Complete();
        // Without `complete` the callback is dropped unrun. A sequence passes over a step killed
        // this way but still waits out its time.
        tween->ended = true;
    }
}

bool Tween::IsActive() const
{
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

Tween Tweens::Move(SceneObject& target, Vec3 position, float seconds)
{
    return StartPose<&SceneObject::Position, &SceneObject::SetPosition>(target, position, seconds);
}

Tween Tweens::LocalMove(SceneObject& target, Vec3 localPosition, float seconds)
{
    return StartPose<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(target, localPosition, seconds);
}

Tween Tweens::Scale(SceneObject& target, Vec3 localScale, float seconds)
{
    // The pointer's type picks the overload that takes a Vec3, which an `auto` template parameter
    // could not do.
    constexpr void (SceneObject::*SetScale)(Vec3) = &SceneObject::SetLocalScale;
    return StartPose<&SceneObject::LocalScale, SetScale>(target, localScale, seconds);
}

Tween Tweens::Scale(SceneObject& target, float localScale, float seconds)
{
    return Scale(target, Vec3(localScale), seconds);
}

Tween Tweens::Rotate(SceneObject& target, Vec3 euler, float seconds)
{
    return StartPose<&SceneObject::Rotation, &SceneObject::SetRotation>(target, Euler(euler), seconds);
}

Tween Tweens::LocalRotate(SceneObject& target, Vec3 localEuler, float seconds)
{
    return StartPose<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(target, Euler(localEuler), seconds);
}

Tween Tweens::Value(SceneObject& target, float from, float to, float seconds, std::function<void(float)> apply)
{
    return Start(target, std::make_unique<NumberChange>(from, to, std::move(apply)), seconds);
}

Tween Tweens::Sequence(SceneObject& target)
{
    // Its duration is zero until steps are added, so a sequence left empty is over at the next
    // Update.
    return Start(target, nullptr, 0);
}

// Callbacks start new tweens, so both walks go by index and leave the newcomers alone.

void Tweens::KillAll(const SceneObject& target, bool complete)
{
    const auto& tweens = TweenRunner::Instance().tweens;
    // Steps are left to their sequence, which plays or ends them in order.
    for (size_t i = 0, count = tweens.size(); i < count; ++i)
        if (tweens[i]->target.Get() == &target && !tweens[i]->isStep)
            Tween(tweens[i]).Kill(complete);
}

void Tweens::Update()
{
    auto& tweens = TweenRunner::Instance().tweens;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the state, not to its slot in the vector, whose storage may move when a
        // callback starts a tween.
        TweenState& tween = *tweens[i];
        if (tween.isStep)
            continue;
        tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        Guarded([&] { tween.Seek(tween.elapsed); });
    }
    // Erasing waits for the end of the walk, so that the indices hold and a tween that kills
    // itself in a callback outlives that call. Steps taken over by a sequence leave here too.
    std::erase_if(tweens, [](const auto& tween) { return tween->isStep || !tween->IsActive(); });
}

} // namespace tide
