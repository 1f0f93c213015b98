/*
 * Drives widgets built from XML snippets through frames of chosen length and checks what they
 * show. Time passes only where a case runs frames, so a check between two runs sees an exact
 * moment of a tween or a list refill. Two cases also destroy their object and carry on, since a
 * tween or bus listener left behind would then act on something that is gone.
 */
#include "engine/core/Screen.h"
#include "engine/ui/ScrollView.h"
#include "framework/bus/Send.h"
#include "framework/tools/Util.h"
#include "framework/widgets/AnimText.h"
#include "framework/widgets/ButtonMgr.h"
#include "framework/widgets/JqUILoopList.h"
#include "framework/widgets/LangProxy.h"
#include "framework/widgets/ZoomMgr.h"
#include "framework/windows/UIRootTwoD.h"
#include "support/FrameworkTest.h"

namespace tide {
namespace {

using testing::ElementsAre;

class WidgetsTest : public FrameworkTest {
protected:
    SceneObject& OnCanvas(std::string_view xml)
    {
        SceneObject& object = Instantiate(xml);
        object.SetParent(UIRootTwoD::Instance().normalCanvas, Keep::Local);
        return object;
    }
};

TEST_F(WidgetsTest, TheLoopListFillsOnlyCellsThatComeIntoRange)
{
    SceneObject& view = OnCanvas(R"(<scroll size="300 200"><JqUILoopList itemTemplate="list/Row"/>
        <column name="list" anchor="top" size="* 0" fit="height"><image name="Row" size="300 100"/></column></scroll>)");
    auto& list = view.Require<JqUILoopList>();
    std::vector<int> filled;
    list.Init();
    list.InitMsg([&](JqUILoopListCellView& cell) { filled.push_back(cell.index); });

    // At scale 0 the view has no extent on screen, so the range has to come from its layout size:
    // 200 high over rows of 100 gives rows 0 and 1, and row 2, which touches the edge.
    view.SetLocalScale(0); // as in a window that is popping up
    list.ShowList(50);
    list.RefreshList(true);
    RunFrames(1);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(0, 1, 2));

    // Rows 1 to 4 now touch the view, which spans 200 to 400. Rows 1 and 2 keep their cells, so
    // only 3 and 4 are filled, and cell 0 gives up its child.
    view.Require<ScrollView>().ScrollTo(200);
    RunFrames(1);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(3, 4));
    EXPECT_EQ(list.Cells()[0]->child, nullptr);

    list.ShowList(0);
    list.ShowList(50);
    list.RefreshList(true);
    EXPECT_THAT(filled, ElementsAre(1, 2, 3, 4)) << "reused cells must stand in their items' order";
}

TEST_F(WidgetsTest, AGreyedButtonGetsBackTheColourItFirstHad)
{
    SceneObject& object = OnCanvas(R"(<button size="100" colour="#3ECF4C"/>)");
    Button& button = object.Require<Button>();
    Colour& colour = object.Require<Image>().colour;

    ButtonMgr::SetInterable(button, false);
    // The second call must not take the grey for the button's own colour, or enabling it would
    // restore grey.
    ButtonMgr::SetInterable(button, false);
    EXPECT_FALSE(button.interactable);
    ButtonMgr::SetInterable_justView(button, false);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(colour, Colour::Hex(0xC2C2C2));
    ButtonMgr::SetInterable(button, true);
    EXPECT_EQ(colour, Colour::Hex(0x3ECF4C));
}

TEST_F(WidgetsTest, APunchPeaksAtTwoThirdsAndReplacesTheOneBefore)
{
    SceneObject& floor = SceneObject::Create("floor");
    // The punch takes its first step inside Zoom with the length of this last frame: 0.25 s is
    // half way to the peak at 0.5 s, hence a scale of 1.5 before another frame runs.
    RunFrames(1, 0.25f);
    ZoomMgr::Zoom(floor, 30, 5, 9, 9);
    ZoomMgr::Zoom(floor, 0.75f, 1, 2, 1.25f);
    std::vector<float> scales;
    for (int frame = 0; frame < 5; ++frame, RunFrames(1, 0.25f))
        scales.push_back(floor.LocalScale().x);
    EXPECT_THAT(scales, ElementsAre(1.5f, 2, 1.25f, 1.25f, 1.25f));

    ZoomMgr::Zoom(floor, 1, 1, 2, 1);
    floor.Destroy();
    RunFor(1);
}

TEST_F(WidgetsTest, SafeAdaptActsOnlyOnItsKindOfScreen)
{
    const struct {
        int width, height;
        const char* settings;
        float scale, y;
    } cases[] = {
        {1536, 2048, "", 0.75f, 0},
        {1080, 1920, "", 1, 0},
        {1536, 2048, R"(isOnlyScale="false")", 0.75f, -88},
        {1080, 2340, R"(AdaptDevice="PhoneX" isOnlyScale="false")", 1, -88},
        {1080, 1920, R"(AdaptDevice="PhoneX" isOnlyScale="false")", 1, 0},
    };
    for (const auto& [width, height, settings, scale, y] : cases) {
        // The size is set first because the element adapts while it is instantiated; no frame runs
        // before the checks.
        Screen::Resize(width, height);
        const SceneObject& element = Instantiate(fmt::format("<rect><SafeAdapt {}/></rect>", settings));
        EXPECT_EQ(element.LocalScale().x, scale) << width << settings;
        EXPECT_EQ(element.Require<UiRect>().AnchoredPosition().y, y) << width << settings;
    }
}

TEST_F(WidgetsTest, ALanguageLabelKeepsItsArgumentsAndLetsGoOfTheBus)
{
    SceneObject& object = OnCanvas(R"(<label text="Hire"><LangProxy/></label>)");
    object.Require<LangProxy>().SetData("Lv{0}", {7});
    Send::SendMsg(SendType::LangChange);
    EXPECT_EQ(object.Require<Label>().Text(), "Lv7");

    object.Destroy();
    RunFrames(1);
    Send::SendMsg(SendType::LangChange);
}

TEST_F(WidgetsTest, ACountingLabelCountsAllButItsFirstTarget)
{
    SceneObject& object = OnCanvas(R"(<label><AnimText/></label>)");
    object.Require<AnimText>().SetTarget(100);
    object.Require<AnimText>().SetTarget(200);
    // The first target is shown at once, so the count starts at 100 and is half way to 200 after
    // 0.25 s.
    RunFrames(1, 0.25f);
    EXPECT_EQ(object.Require<Label>().Text(), "150");
    RunFrames(2, 0.25f);
    EXPECT_EQ(object.Require<Label>().Text(), "200");
}

} // namespace
} // namespace tide
