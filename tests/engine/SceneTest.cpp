/*
 * Drives the scene frame by frame and checks callback order, placement, camera, input and
 * routines. Recorder writes its callbacks as letters, so a whole life can be compared as one
 * string, and routines leave their steps in the same way. Errors thrown in callbacks and routines
 * do not stop RunFrames; TakeErrors hands them over afterwards. Objects and routines hold
 * references to strings in the test, which have to outlive their use.
 */
#include "engine/scene/Scene.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Routine.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using testing::ElementsAre;

/// Writes one letter for each callback.
struct Recorder : Component {
    explicit Recorder(std::string& calls) : calls(calls) {}
    void OnCreate() override { calls += 'C'; }
    void OnShow() override { calls += '+'; }
    void OnHide() override { calls += '-'; }
    void OnStart() override { calls += 'S'; }
    void OnUpdate() override { calls += 'U'; }
    void OnDestroy() override { calls += 'D'; }
    std::string& calls;
};

struct EachFrame : Component {
    explicit EachFrame(std::function<void()> action) : action(std::move(action)) {}
    void OnUpdate() override { action(); }
    std::function<void()> action;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, HiddenObjectsGetNoCallbacksUntilTheyAreShown)
{
    std::string calls;
    SceneObject& parent = SceneObject::Create("parent");
    // Hidden before the child exists, so the child is not visible at any time before the first
    // round, and even OnCreate waits.
    parent.SetActive(false);
    SceneObject::Create("a child", &parent).Add<Recorder>(calls);
    RunFrames(1);
    EXPECT_EQ(calls, "");
    EXPECT_NE(Scene::Instance().Find("parent/a child"), nullptr);

    for (int round = 0; round < 2; ++round) {
        parent.SetActive(true);
        RunFrames(1);
        parent.SetActive(false);
        RunFrames(1);
    }
    const Handle<SceneObject> child = parent.Child(0);
    parent.Destroy();
    // The first round gives C+SU and -, the second just +U and -, as creation and start happen
    // once. Destroy on the parent reaches the child at once and adds D.
    EXPECT_EQ(calls, "C+SU-+U-D");
    EXPECT_FALSE(child);
    EXPECT_EQ(Scene::Instance().ObjectCount(), 0);
}

TEST_F(SceneTest, AFrameSurvivesCallbacksThatThrowOrDestroyOthers)
{
    std::string victimCalls, lastCalls;
    SceneObject& first = SceneObject::Create("first");
    SceneObject& victim = SceneObject::Create("victim");
    // The object destroys itself and is then still used: it must last until its callback is over.
    // The missing child makes At throw, which is the one error expected.
    first.Add<EachFrame>([&] {
        victim.Destroy();
        first.Destroy();
        first.At("nothing");
    });
    victim.Add<Recorder>(victimCalls);
    SceneObject::Create("last").Add<Recorder>(lastCalls);

    RunFrames(2);
    // Clears while the strings are still in scope, so that the final -D has somewhere to go.
    Scene::Instance().Clear();
    // S without U: the starts of a frame come before its updates, and the first object's update
    // destroyed the victim ahead of its own.
    EXPECT_EQ(victimCalls, "C+S-D");
    EXPECT_EQ(lastCalls, "C+SUU-D");
    EXPECT_THAT(TakeErrors(), ElementsAre("first has no child \"nothing\""));
}

TEST_F(SceneTest, PlacementFollowsTheTreeAndSurvivesReparenting)
{
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 1), 1e-5f));

    parent.SetPose({10, 0, 0}, Euler({0, 90, 0}));
    parent.SetLocalScale(2);
    // The quarter turn about y takes the child's +z to +x, and the scale doubles it: 10 + 1 * 2 =
    // 12.
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-4f));

    // Leaving the parent keeps the place in the world, so the parent's turn and scale pass into
    // the child's own values.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(12, 0, 0), 1e-4f));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2), 1e-5f));

    parent.SetLocalScale(0); // as a window is at the start of its opening
    // A scale of 0 cannot be divided out. The child must keep usable numbers, its scale of 2 and
    // position 0, and no infinities.
    child.SetParent(&parent);
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2), 1e-5f));
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0), 1e-5f));
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY)
{
    // Right goes to up about z, up to forward about x, and forward back to right about y; the
    // result depends on this order.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right, 1e-5f));
    // The nudge keeps z just above 0, as 0 and 360 are the same turn. At x 270 turns about y and z
    // blend, and the 40 must come back as y.
    for (const Vec3& angles : {Vec3(45, 30, 0), Vec3(300, 200, 10), Vec3(270, 40, 0)})
        EXPECT_THAT(EulerAngles(Euler(angles + Vec3(0, 0, 1e-3f))), IsNear(angles, 0.05f));
}

TEST_F(SceneTest, CameraRaysPassThroughTheirScreenPoints)
{
    for (const char* lens : {R"(size="80")", R"(fov="40")"}) {
        const Camera& camera =
            Instantiate(fmt::format(R"(<object at="-138 300 -241.8" rot="45 30 0"><camera {}/></object>)", lens))
                .Require<Camera>();
        // The camera looks 45 degrees down, so from height 300 it meets the ground 300 further on:
        // 150 in x and 259.8 in z, which is (12, 0, 18), the middle of the screen.
        EXPECT_THAT(Vec2(camera.WorldToScreen({12, 0, 18})), IsNear(Screen::Size() / 2.f, 0.5f));

        const Ray ray = camera.ScreenRay({100, 900});
        const Vec3 point = ray.origin + ray.direction * 400.f;
        EXPECT_THAT(Vec2(camera.WorldToScreen(point)), IsNear(Vec2(100, 900), 0.5f));
        // The same point by way of the matrices: dividing by w gives -1 to 1, which is then
        // stretched to pixels.
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
        EXPECT_THAT((Vec2(clip) / clip.w + 1.f) * Screen::Size() / 2.f, IsNear(Vec2(100, 900), 0.5f));
    }
}

TEST_F(SceneTest, ATapWithinOneFrameIsSeenAsAPressAndThenARelease)
{
    Input::QueuePress({5, 6});
    // Both events wait in the queue together; the release is held back a frame, or the press would
    // go unseen.
    Input::QueueRelease();
    RunFrames(1);
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
    RunFrames(1);
    EXPECT_TRUE(!Input::PointerDown() && !Input::PointerHeld() && Input::PointerUp());
}

Routine Inner(std::string& steps, bool fails)
{
    steps += 'b';
    co_await Wait::Seconds(1);
    if (fails)
        Fail("inner failed");
    steps += 'c';
}

Routine Outer(std::string& steps, bool fails)
{
    steps += 'a';
    co_await Inner(steps, fails);
    co_await Wait::EndOfFrame();
    steps += 'd';
}

TEST_F(SceneTest, RoutinesRunToTheirFirstWaitAndEndOnAnErrorOrWithTheirOwner)
{
    std::string whole, failing, orphaned;
    Component& owner = SceneObject::Create("owner").Add<Component>();
    const RoutineHandle handle = Routines::Start(Outer(whole, false));
    Routines::Start(Outer(failing, true));
    owner.StartRoutine(Outer(orphaned, false));
    EXPECT_EQ(whole, "ab");

    // Hiding ends the owner's routine for good, and showing it again does not resume it.
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);
    // Three quarters of a second is short of the wait. The fourth frame completes it and also
    // reaches its own end, so c and d come together.
    RunFrames(3, 0.25f);
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(1, 0.25f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(whole, "abcd");
    EXPECT_EQ(failing, "ab");
    EXPECT_EQ(orphaned, "ab");
    EXPECT_THAT(TakeErrors(), ElementsAre("inner failed"));
}

TEST_F(SceneTest, DelayedCallsWaitInScaledTimeWithLongFramesCapped)
{
    int calls = 0;
    Routines::Delay(1, [&] { ++calls; });
    Routines::Delay(1, [&] { calls += 10; }).Stop();
    Time::SetScale(0.5f);
    // Uncapped, one frame would bring 60 * 0.5 = 30 s. No call after five frames and one after ten
    // means that each adds at least 0.1 s but less than 0.2 s of scaled time.
    RunFrames(5, 60);
    EXPECT_EQ(calls, 0);
    RunFrames(5, 60);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace tide
