// Tweens change a value over time, and sequences play them one after another:
//
//     Tweens::Sequence(icon)
//         .Append(Tweens::Move(icon, burst, 0.5f))
//         .Append(Tweens::Move(icon, purse, 1).SetEase(Ease::InQuad))
//         .Join(Tweens::Scale(icon, 0.5f, 1))
//         .OnComplete([this] { Pay(); });
//
// A tween runs by itself from the next tween step on, and starts from the value that its target has by then. It goes on
// while its target is hidden, and ends without a callback when the target is destroyed.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>

namespace tide {

class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a tween or sequence. It may be copied, dropped or kept past the tween's end, when its calls do nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// Ease::OutQuad unless set. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` passes in all, or Forever. Not for sequences or their steps.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Reads the duration as units (or degrees) per second. Not for the steps of a sequence.
    Tween SetSpeedBased() const;
    /// Runs on real time, also while game time is slowed or stopped.
    Tween SetUnscaled() const;
    /// Called once at the end. The tween no longer counts as active by then.
    Tween OnComplete(std::function<void()> callback) const;

    /// Sequences only: plays `step` after all that was added so far. The sequence takes the step over.
    Tween Append(Tween step) const;
    /// Sequences only: plays `step` together with the one appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    /// Stops where it is; with `complete` it first jumps to the end and runs the callbacks still due.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

private:
    std::weak_ptr<TweenState> state;
};

namespace Tweens {

Tween Move(SceneObject& target, Vec3 position, float seconds);
Tween LocalMove(SceneObject& target, Vec3 localPosition, float seconds);
Tween Scale(SceneObject& target, Vec3 localScale, float seconds);
Tween Scale(SceneObject& target, float localScale, float seconds);
/// Turns the shortest way to the Euler angles (degrees).
Tween Rotate(SceneObject& target, Vec3 euler, float seconds);
Tween LocalRotate(SceneObject& target, Vec3 localEuler, float seconds);
/// Hands `apply` a number on its way from `from` to `to`: fades, fills, counters. Lives no longer than `target`.
Tween Value(SceneObject& target, float from, float to, float seconds, std::function<void(float)> apply);

/// An empty sequence. It lives no longer than `target`, nor than the target of a step that is still to play.
Tween Sequence(SceneObject& target);

/// Kills every tween and sequence made for `target`.
void KillAll(const SceneObject& target, bool complete = false);

/// The frame's tween step.
void Update();

} // namespace Tweens
} // namespace tide
