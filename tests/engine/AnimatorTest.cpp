/*
 * Plays clips on small scenes built from markup and checks the pose after frames of a quarter
 * second. Tracks that move a part add to its rest pose: the hook rests at height 2, so a track
 * value of 8 puts it at 10. The fixture's crane has idle, lift, hold and work on layer 0, and
 * still and swing on layer 1, and its Listener writes down the events that clips fire. Later tests
 * cover interface fades, faulty markup and the simple motions that need no clip.
 */
#include "engine/animation/Animator.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Quarter = 0.25f; // a frame time that adds up exactly

struct Listener : Component {
    std::string heard;
    std::function<void()> react = [] {};

    void OnAnimationEvent(std::string_view name) override
    {
        // Written down before `react` runs, since that may change the state or destroy the crane
        // with this listener on it.
        heard += name;
        react();
    }
};

class AnimatorTest : public EngineTest {
protected:
    // Has to stay the first member: the ones below are initialised from it, in the order of
    // declaration.
    SceneObject& crane = Instantiate(R"(
        <object>
          <animator>
            <clip name="idle"/>
            <clip name="lift" next="hold" trigger="Go" ease="linear">
              <track path="hook" y="0:0, 1:8" shown="0:1, 0.5:0"/>
            </clip>
            <clip name="hold" ease="linear"><track path="hook" y="8" x="0:0, 1:4"/></clip>
            <clip name="work" length="1" loop="true">
              <event at="0" call="a"/> <event at="0.5" call="b"/> <event at="1" call="c"/>
            </clip>
            <clip name="still" layer="1"/>
            <clip name="swing" layer="1"><track path="arm" yaw="0:0, 1:180" scale="0:1, 1:3"/></clip>
          </animator>
          <object name="arm"><object name="hook" at="0 2 0"/></object>
        </object>)");
    Animator& animator = crane.Require<Animator>();
    SceneObject& hook = crane.At("arm/hook");
    Listener& listener = crane.Add<Listener>();
};

TEST_F(AnimatorTest, MovesFromTheRestPoseAndCarriesTimeOverIntoTheNextState)
{
    // At 0.875 the track gives 7, and 2 from the rest pose makes 9. The hook has been hidden since
    // 0.5.
    animator.Play("lift", 0, 0.875f);
    EXPECT_EQ(hook.LocalPosition(), Vec3(0, 9, 0));
    EXPECT_FALSE(hook.IsActive());

    RunFrames(1, Quarter);
    EXPECT_TRUE(animator.IsPlaying("hold"));
    // Lift ends after 0.125 seconds and the other 0.125 go to hold: x is 4 * 0.125 = 0.5. Hold has
    // no `shown` track, so the hook is back to its rest state, visible.
    EXPECT_EQ(hook.LocalPosition(), Vec3(0.5f, 10, 0));
    EXPECT_TRUE(hook.IsActive());

    animator.Rebind();
    EXPECT_TRUE(animator.IsPlaying("idle"));
    EXPECT_EQ(hook.LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(AnimatorTest, LayersPlaySideBySideAtTheAnimatorsSpeed)
{
    animator.SetTrigger("Go");
    animator.Play("swing", 1);
    animator.speed = 2;
    RunFrames(1, Quarter);
    // The one frame at double speed took both layers to 0.5: the hook to 2 + 4 = 6, the arm to 90
    // degrees and scale 2. At speed 0 three more frames must change nothing.
    animator.speed = 0;
    RunFrames(3, Quarter);
    EXPECT_EQ(hook.LocalPosition().y, 6);
    EXPECT_THAT(crane.At("arm").Forward(), IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(crane.At("arm").LocalScale(), IsNear(Vec3(2), 1e-5f));
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePresentPose)
{
    animator.Play("hold");
    animator.CrossFade("idle", 0.5f);
    // The fade takes two frames, from 10 in hold to the rest height 2, with 6 halfway. Each height
    // is checked before its frame runs.
    for (const float height : {10, 6, 2}) {
        EXPECT_FLOAT_EQ(hook.LocalPosition().y, height);
        RunFrames(1, Quarter);
    }
}

TEST_F(AnimatorTest, FiresEachEventOncePerPass)
{
    // An event on the starting point fires, and so does one at the very end of a pass, but the "a"
    // at 0 of the next pass waits until time goes beyond it. Hence eight frames, exactly two
    // passes, give "abcabc", while 2.25 seconds in one frame add a third "a". A start at 1.75
    // counts as 0.75 into a pass.
    const struct {
        float start, speed;
        int frames;
        const char* heard;
    } cases[] = {
        {0, 1, 8, "abcabc"},  // frames end exactly on the events
        {0.5f, 1, 3, "bca"},  // from the middle
        {0.6f, 1, 1, ""},     // just past an event
        {0, 9, 1, "abcabca"}, // several passes in one frame
        {1.75f, 1, 2, "ca"},  // a start beyond the first pass
        {0, 0, 4, ""},        // standing still
    };
    for (const auto& pass : cases) {
        listener.heard.clear();
        animator.speed = pass.speed;
        animator.Play("work", 0, pass.start);
        RunFrames(pass.frames, Quarter);
        EXPECT_EQ(listener.heard, pass.heard) << "from " << pass.start << " at speed " << pass.speed;
    }
}

TEST_F(AnimatorTest, AnEventThatChangesStateOrDestroysTheObjectEndsThePass)
{
    animator.speed = 9;
    listener.react = [&] { animator.Play("lift"); };
    animator.Play("work");
    RunFrames(1, Quarter);
    EXPECT_EQ(listener.heard, "a");
    // The frame covers 2.25 seconds, and lift lasts one. Still being in lift shows that the rest
    // of the frame is dropped, not spent on the new state.
    EXPECT_TRUE(animator.IsPlaying("lift"));

    // Kept outside the listener, so that it can still be read once the crane is destroyed.
    int calls = 0;
    listener.react = [&] { ++calls, crane.Destroy(); };
    animator.Play("work");
    RunFrames(2, Quarter);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, ACopyMadeInMidMotionMovesItsOwnPartsFromTheTrueRestPose)
{
    animator.Play("hold");
    SceneObject& copy = crane.Copy();
    // The original's hook is at 10 by now. Were that taken for the copy's rest pose, lift would
    // start from 10 and not from 2.
    EXPECT_EQ(copy.At("arm/hook").LocalPosition().y, 2);
    copy.Require<Animator>().Play("lift", 0, 0.25f);
    EXPECT_EQ(copy.At("arm/hook").LocalPosition().y, 4);
    EXPECT_EQ(hook.LocalPosition().y, 10);
}

TEST_F(AnimatorTest, StartsOverWhenShownAgainButNotWhenSwitchedOnAgain)
{
    animator.Play("hold");
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.IsPlaying("hold"));
    // Hiding the object sends the animator back to idle, whereas switching off the component alone
    // keeps its state.
    crane.SetActive(false);
    crane.SetActive(true);
    EXPECT_EQ(hook.LocalPosition().y, 2);

    animator.Play("fly");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state \"fly\"")));
}

TEST_F(AnimatorTest, FadesAndTintsTheInterface)
{
    SceneObject& toast = Instantiate(R"(
        <rect size="10 10">
          <image name="face" size="10 10" colour="#0000FF"/>
          <animator>
            <clip name="rest"/>
            <clip name="warn"><track alpha="0:1, 1:0"/><track path="face" colour="#FF0000"/></clip>
          </animator>
        </rect>)");
    toast.Require<Animator>().Play("warn", 0, 1);
    // The alpha track has no path, so it acts on the animator's own object, through a GroupAlpha
    // that the markup does not mention.
    EXPECT_EQ(toast.Require<GroupAlpha>().alpha, 0);
    EXPECT_EQ(toast.At<Graphic>("face").colour, Colour::Hex(0xFF0000));
    toast.Require<Animator>().Rebind();
    EXPECT_EQ(toast.Require<GroupAlpha>().alpha, 1);
    EXPECT_EQ(toast.At<Graphic>("face").colour, Colour::Hex(0x0000FF));
}

TEST_F(AnimatorTest, ReportsAFaultyClipWithItsLine)
{
    // Each pair holds a faulty clip and a part of the message it must cause. In the last one the
    // two tracks move different axes, yet an object's position may belong to one layer only.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<clip name="a"><track path="ghost" x="1"/></clip>)", "ghost"},
        {R"(<clip name="a"><track move="0:1 2"/></clip>)", "count of values"},
        {R"(<clip name="a"><track x="1:0, 0:1"/></clip>)", "earlier"},
        {R"(<clip name="a" next="b"/>)", "next clip"},
        {R"(<clip name="a" length="1"><event at="2" call="late"/></clip>)", "too short"},
        {R"(<clip name="a"><track x="1"/></clip><clip name="b" layer="1"><track y="1"/></clip>)", "another layer"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Instantiate("<object><animator>\n" + fault.first + "</animator></object>"); },
                    testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr(":2"), HasSubstr(fault.second))));
}

using IdleMotionTest = EngineTest;

TEST_F(IdleMotionTest, SpinsSwaysAndFollows)
{
    SceneObject& scenery = Instantiate(R"(
        <object at="100 0 0">
          <object name="fan"><spin speed="0 90 0"/></object>
          <object name="buoy" at="0 5 0"><sway move="0 2 0" period="4"/></object>
          <object name="boat"><follow points="0 0 0, 6 0 0" speed="10" pause="0.2"/></object>
        </object>)");
    // The boat needs 0.6 seconds for its 6 units and then waits 0.2, so at 0.75 it stands at the
    // end. At 0.8 it starts over from the first point, and by 1.0 it has gone 2 units.
    RunFrames(3, Quarter);
    EXPECT_THAT(scenery.At("boat").Position(), IsNear(Vec3(106, 0, 0), 1e-4f));
    RunFrames(1, Quarter);
    EXPECT_THAT(scenery.At("boat").Position(), IsNear(Vec3(102, 0, 0), 1e-4f));
    EXPECT_THAT(scenery.At("fan").Forward(), IsNear(Axis::Right, 1e-5f));
    // One second is a quarter of the period, where the sway is at its full 2 units above 5.
    EXPECT_FLOAT_EQ(scenery.At("buoy").Position().y, 7);
}

} // namespace
} // namespace tide
