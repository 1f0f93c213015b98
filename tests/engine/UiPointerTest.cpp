/*
 * Plays taps, drags and wheel turns on small canvases and checks which control receives them.
 * Press, Slide and Release make up a gesture step by step, Tap does it in one go, and Ui::RayCast
 * or Ui::ControlAt tells what lies under a point. The first tests look at hits, clicks and trigger
 * events. The list tests share a fixture with a hundred rows and record how often each row is
 * filled and which rows are clicked.
 */
#include "engine/UiTest.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"

#include <map>

namespace tide {
namespace {

using testing::ElementsAre;
using UiPointerTest = UiTest;

TEST_F(UiPointerTest, OnlyControlsAndMarkedRectanglesCatchTaps)
{
    // An empty name means that nothing was hit. The small disabled button does not reach the
    // middle, but its label does and catches the tap, which a label outside a button would not do.
    // The clipped button is large enough, yet visible only between 20 and 40. The turned one
    // becomes 200 high around 80 and so covers the middle.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<image size="50"/><label text="decoration"/>)", ""},
        {R"(<button name="B" size="50"/><image size="50"/>)", "B"},
        {R"(<button size="50"/><rect name="Lid" size="50" taps="true"/>)", "Lid"},
        {R"(<button size="9" at="40 0" interactable="false"><label name="L" text="Go" at="-40 0"/></button>)", "L"},
        {R"(<rect blocksTaps="false"><button size="50"/></rect>)", ""},
        {R"(<rect size="20" at="30 0" clip="true"><button size="200"/></rect>)", ""},
        {R"(<button size="50" scale="0"/><button size="50" active="false"/>)", ""},
        {R"(<button name="Turned" size="200 10" at="0 80" rotate="90"/>)", "Turned"},
    };
    for (const auto& [content, expected] : cases) {
        SceneObject& canvas = Show(content);
        const SceneObject* hit = Ui::RayCast(Middle);
        EXPECT_EQ(hit ? hit->Name() : "", expected) << content;
        // Without this the canvas would still be there in the next case and could be hit instead.
        canvas.Destroy();
    }
}

TEST_F(UiPointerTest, AClickNeedsPressAndReleaseOnAnInteractableButton)
{
    SceneObject& canvas = Show(R"(<button name="B" size="100"><image size="20"/></button>)");
    Button& button = canvas.At<Button>("B");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    Press(Middle);
    // The button reaches 50 from its middle, so the pointer is still on it after 40 and the
    // release counts.
    Slide({40, 0}, 5);
    EXPECT_LT(button.DrawnScale(), 1);
    Release();
    EXPECT_EQ(clicks, 1);

    // Leaving before the release, entering after the press, and tapping while the button is
    // disabled must each add no click.
    Press(Middle);
    Slide({200, 0});
    Release();
    Press(Middle + 200.f);
    Slide(Vec2(-200));
    Release();
    button.interactable = false;
    Tap(Middle);
    button.interactable = true;
    button.Object().Copy(&canvas); // lies on top, and has no listeners of its own
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, AListenerMayChangeTheListenersAndDestroyItsButton)
{
    Button& button = Show(R"(<button name="B" size="100"/>)").At<Button>("B");
    std::string calls;
    button.onClick.Add([&] {
        // Replacing the listeners drops the one that is running, which still uses its captures on
        // the next line, so the call has to keep it alive until it returns. The second listener is
        // gone by then and must not be called, even though the click had already begun.
        button.onClick.Set([&] { button.Object().Destroy(); });
        calls += "first";
    });
    button.onClick.Add([&] { calls += "removed"; });
    Tap(Middle);
    EXPECT_NE(Ui::RayCast(Middle), nullptr);
    Tap(Middle);
    EXPECT_EQ(Ui::RayCast(Middle), nullptr);
    EXPECT_EQ(calls, "first");
}

TEST_F(UiPointerTest, ATriggerGetsItsUpWhereverThePointerEnds)
{
    PointerTrigger& trigger = Show(R"(<touch name="T" size="100"/>)").At<PointerTrigger>("T");
    using enum PointerEvent;
    std::vector<PointerEvent> events;
    for (const PointerEvent event : {Down, Up, Click, Enter, Exit})
        trigger.On(event).Add([&, event] { events.push_back(event); });
    Press(Middle);
    Slide({200, 0});
    Release();
    Tap(Middle);
    // The first gesture ends outside: the trigger gets its Up after the Exit, but no Click. The
    // tap runs through the full set and ends with an Exit, as the pointer is lifted.
    EXPECT_THAT(events, ElementsAre(Enter, Down, Exit, Up, Enter, Down, Up, Click, Exit));
}

TEST_F(UiPointerTest, WorldCanvasesFaceTheCameraAndLieUnderTheScreenNearestFirst)
{
    SceneObject& world = Instantiate(R"(<object>
        <object name="Eye" at="-100 100 -100" rot="35 45 0"><camera main="true" size="66.7"/></object>
        <canvas name="Near" world="true" scale="0.1" at="-1 1 -1" rot="120"><button name="B" size="100 40"/></canvas>
        <canvas name="Far" world="true" scale="0.1"><button name="B" size="300"/></canvas></object>)");
    SceneObject& near = world.At("Near/B");
    const Vec2 point = PointOf(near);
    EXPECT_THAT(point, IsNear(Vec2(Camera::Main()->WorldToScreen(near.Position())), 0.01));
    // The button is 100 by 40, so 48 across and 18 up is just inside and 52 across is not, where
    // the far button shows. The canvas's own turn of 120 has no influence, because it faces the
    // camera.
    EXPECT_EQ(Ui::ControlAt(point + Vec2(48, 18)), &near);
    EXPECT_EQ(Ui::ControlAt(point + Vec2(52, 18)), &world.At("Far/B"));

    SceneObject& backdrop = Show(R"(<rect name="Backdrop" size="*" taps="true"/>)").At("Backdrop");
    // A rectangle on the screen canvas covers both world canvases, however near they are to the
    // camera.
    EXPECT_EQ(Ui::RayCast(point), &backdrop);
}

class UiListTest : public UiTest {
protected:
    UiListTest()
    {
        // Cells are reused for other rows, so the listener is replaced and not added; otherwise a
        // click would also report the rows a cell held earlier.
        list.SetFill([this](SceneObject& cell, int id) {
            ++fills[id];
            cell.Require<Button>().onClick.Set([this, id] { clicked.push_back(id); });
        });
        list.ShowList(100);
        RunFrames(1);
    }

    // The view below is taken from the list, so the list has to be declared first.
    RecyclingList& list =
        Show(R"(<list name="L" size="300 450" spacing="20"><button size="* 80"/></list>)").At<RecyclingList>("L");
    ScrollView& view = list.View();
    std::map<int, int> fills;
    std::vector<int> clicked;
};

TEST_F(UiListTest, OnlyRowsInViewHaveCellsAndEachIsFilledOnce)
{
    // A row and its spacing take 100. The view reaches 225 above the middle, so the second row is
    // centred at 225 - 100 - 40 = 85. The sixth begins at 500, below the view's 450.
    EXPECT_THAT(PointOf(*list.FindCell(2)), IsNear(Middle + Vec2(0, 85), 0.01));
    EXPECT_EQ(list.FindCell(6), nullptr);
    // Steps of 70 are shorter than a row, so none is skipped. The last steps go beyond the end and
    // must neither move the list further nor fill anything again.
    for (float offset = 0; offset < 11000; offset += 70) {
        view.ScrollTo(offset);
        RunFrames(1);
    }
    EXPECT_EQ(fills.size(), 100u);
    EXPECT_THAT(fills, testing::Each(testing::Pair(testing::_, 1)));
    EXPECT_LE(view.Content().Object().ChildCount(), 7);
    EXPECT_THAT(PointOf(*list.FindCell(100)), IsNear(Middle - Vec2(0, 185), 0.01));

    fills.clear();
    list.ShowList(2);
    // A new ShowList fills its rows at once, without a frame. Two rows end 180 below the top,
    // above the middle of the view, so no cell may be left there.
    EXPECT_THAT(fills, ElementsAre(std::pair(1, 1), std::pair(2, 1)));
    EXPECT_EQ(Ui::ControlAt(Middle), nullptr);
}

TEST_F(UiListTest, ADragCancelsTheClickAndAFlingCoastsUntilCaught)
{
    Press(Middle);
    // A slide of 8 is still a click. The middle is 225 below the top, within the third row.
    Slide({0, 8});
    Release();
    EXPECT_THAT(clicked, ElementsAre(3));

    Press(Middle);
    Slide({0, 200}, 10);
    Release();
    const float released = view.Offset();
    RunFor(0.2f);
    EXPECT_GT(view.Offset(), released + 100);

    // The row three further than the one at the top is in view wherever the list has coasted to.
    // This tap stops the list and must not count as a click.
    Tap(PointOf(*list.FindCell(int(view.Offset() / 100) + 3)));
    const float caught = view.Offset();
    RunFor(1);
    EXPECT_EQ(view.Offset(), caught);
    EXPECT_THAT(clicked, ElementsAre(3));
}

TEST_F(UiListTest, TheEndsStretchAndSpringBackAndTheWheelStaysWithinThem)
{
    Press(Middle);
    Slide({0, -400}, 10);
    // Beyond the end the content follows the pointer only in part: 400 of drag gives less than
    // 200.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    // Frames of a quarter second are coarse, and the spring must come to rest with them too.
    RunFor(2, 0.25f);
    EXPECT_NEAR(view.Offset(), 0, 0.01);

    // The wheel acts on the view under the pointer, so the pointer is moved there first.
    Input::QueueMove(Middle);
    for (const auto& [notches, offset] : {std::pair(-1000.f, view.MaxOffset()), {1000.f, 0.f}}) {
        Input::QueueWheel(notches);
        RunFor(1);
        EXPECT_NEAR(view.Offset(), offset, 0.01);
    }
    EXPECT_TRUE(Ui::IsOverScrollView(Middle));
    // The view reaches 225 up from the middle, so 300 is outside.
    EXPECT_FALSE(Ui::IsOverScrollView(Middle + Vec2(0, 300)));
}

} // namespace
} // namespace tide
