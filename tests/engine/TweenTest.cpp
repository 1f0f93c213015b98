/*
 * Drives tweens and sequences frame by frame and checks the values they set and the callbacks they
 * make. Note gives each test callbacks that append a word to notes, so both the order and the
 * absence of calls can be compared. The tests cover delay, speed, loops, stopped time and
 * sequences, then the ways a tween can end early: by being killed, by losing its target, or
 * through a callback that interferes while tweens are running.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // A quarter is exact in binary, so after four frames the clock stands at 1 and not just short
    // of it.
    static constexpr float Quarter = 0.25f; // a frame time that adds up exactly

    float X() const { return object.Position().x; }
    std::function<void()> Note(std::string word)
    {
        return [this, word] { notes.push_back(word); };
    }

    SceneObject& object = SceneObject::Create("object");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesOutFromWhereTheTargetIsWhenItsDelayEnds)
{
    const Tween tween = Tweens::Move(object, {108, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note("done"));
    RunFrames(1, Quarter);
    // The object is moved during the delay, so a start value read when the tween was created would
    // be out of date.
    object.SetPosition({100, 0, 0});
    RunFrames(3, Quarter);
    // Of the four frames so far two went into the delay, which leaves the move half done. Easing
    // out gives 1 - 0.5 * 0.5 = 0.75 of the way from 100 to 108.
    EXPECT_FLOAT_EQ(X(), 106);
    EXPECT_TRUE(tween.IsActive());

    RunFrames(4, Quarter);
    EXPECT_EQ(X(), 108);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, SpeedBasedTakesItsTimeFromTheDistance)
{
    Tweens::LocalMove(object, {40, 0, 0}, 20).SetSpeedBased().SetEase(Ease::Linear);
    // The object already has this scale, so the distance and with it the duration are 0. The tween
    // must still complete and make its call.
    Tweens::Scale(object, 1, 20).SetSpeedBased().OnComplete(Note("nowhere to go"));
    RunFrames(4, Quarter);
    // A distance of 40 at a speed of 20 takes two seconds, and one has passed.
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_THAT(notes, ElementsAre("nowhere to go"));
}

TEST_F(TweenTest, YoyoComesBackAndOnlyUnscaledTweensRunInStoppedTime)
{
    Time::SetScale(0);
    std::vector<float> values;
    Tweens::Move(object, {1, 0, 0}, 0.1f);
    Tweens::Value(object, 0, 2, 0.5f, [&](float value) { values.push_back(value); })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .SetUnscaled();
    // Each way takes two frames, so the tween is over after four and the last two frames add no
    // values. The plain move stays at its start because scaled time stands still.
    RunFrames(6, Quarter);
    EXPECT_THAT(values, ElementsAre(1, 2, 1, 0));
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, SequencePlaysStepsInTurnAndJoinedOnesTogether)
{
    Tweens::Sequence(object)
        .Append(Tweens::Move(object, {10, 0, 0}, 0.1f))
        .AppendCallback([&] { notes.push_back(std::to_string(int(X()))); })
        .AppendInterval(0.15f)
        .Append(Tweens::Move(object, {20, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Rotate(object, {0, 90, 0}, 0.5f))
        .OnComplete(Note("done"));
    // The short move, the callback and the interval together fill the first frame of 0.25. The
    // second frame brings the next move halfway from 10 to 20. The callback must see 10, so a step
    // that ends within a frame is brought to its end value before the next one runs.
    RunFrames(2, Quarter);
    EXPECT_FLOAT_EQ(X(), 15);
    EXPECT_THAT(notes, ElementsAre("10"));

    // The joined rotation began together with the second move and ends with it at 0.75.
    RunFrames(1, Quarter);
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(object.Forward(), IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(notes, ElementsAre("10", "done"));
}

TEST_F(TweenTest, KillRunsWhatIsDueOnlyWhenAskedToComplete)
{
    // The order of the two rounds matters: a plain kill leaves the position and the notes
    // untouched, so the second round starts from the same state.
    for (const bool complete : {false, true}) {
        const Tween sequence = Tweens::Sequence(object)
                                   .Append(Tweens::Move(object, {10, 0, 0}, 1))
                                   .AppendCallback(Note("step"))
                                   .OnComplete(Note("done"));
        sequence.Kill(complete);
        // The sequence is already dead, so asking it to complete must neither move the object nor
        // repeat a call.
        sequence.Kill(true);
        RunFor(2);
        EXPECT_EQ(X(), complete ? 10 : 0);
        EXPECT_EQ(notes.size(), complete ? 2u : 0u);
    }
}

TEST_F(TweenTest, EndsSilentlyWithItsTarget)
{
    SceneObject& other = SceneObject::Create("other");
    const Tween tween = Tweens::Scale(other, 2, 1).OnComplete(Note("tween"));
    // This sequence belongs to the object that stays, but its only step moves the one that is
    // destroyed. It must not report completion either.
    Tweens::Sequence(object).Append(Tweens::Move(other, {1, 0, 0}, 1)).OnComplete(Note("sequence"));
    RunFrames(1);
    other.Destroy();
    EXPECT_FALSE(tween.IsActive());
    RunFor(2);
    // The handle outlives its tween and may still be used, without effect.
    tween.Kill(true);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow)
{
    const Tween sequence = Tweens::Sequence(object);
    sequence.AppendCallback([&] {
        sequence.Kill();
        // These tweens are added while the update that made the callback is still under way.
        // Having no duration, they must nevertheless set their end value.
        for (int i = 0; i < 100; ++i)
            Tweens::Move(object, {5, 0, 0}, 0);
    });
    sequence.AppendCallback(Note("after the kill"));
    // The failure in this callback has to end up among the reported errors and must not keep the
    // other tweens from running.
    Tweens::Scale(object, 2, 0).OnComplete([] { Fail("broken"); });
    RunFrames(3);
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

} // namespace
} // namespace tide
