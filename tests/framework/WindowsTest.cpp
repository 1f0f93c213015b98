/*
 * Takes windows through opening, closing, masks, groups, taps and failures by way of WindowMgr.
 * Two sample windows append a word to a string at each hook, so one comparison checks both which
 * hooks ran and in what order. Cases with sample windows write the templates as assets before the
 * first call that loads a window, with their settings in the WindowInfo element. The last two
 * cases use the toast and curtain windows instead and probe their timers just before and just
 * after they run out.
 */
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "framework/windows/BlackWindow.h"
#include "framework/windows/MsgTipWindow.h"
#include "framework/windows/UIRootTwoD.h"
#include "support/FrameworkTest.h"

namespace tide {
namespace {

using namespace testing;

/// Writes down what happens to it.
template <class T>
class Sample : public BaseWindowWrapper<T> {
public:
    std::string steps;
    // Has to be set before the window opens, as OnPreOpen reads it.
    bool failsToFill = false;
    bool hasNothingToShow = false;

private:
    // Fails if the template has no bg/Collect, which keeps the window from being built.
    void InitCtrl() override
    {
        steps += "init ";
        this->OnClick("bg/Collect", [this] {
            steps += "paid ";
            this->CloseWindow();
        });
    }
    void OnPreOpen() override
    {
        steps += "preOpen ";
        if (failsToFill)
            Fail("no such row");
        if (hasNothingToShow)
            this->CloseWindow();
    }
    // Listening lasts from the start of the opening until the closing begins, not until the
    // closing animation ends.
    void InitMsg() override { this->Listen(SendType::LVUp, &Sample::Hear); }
    void OnOpen() override { steps += "open "; }
    void OnPreClose() override { steps += "preClose "; }
    void OnClose() override { steps += "close "; }
    void Hear() { steps += "heard "; }
};

class FirstWindow final : public Sample<FirstWindow> {};
class SecondWindow final : public Sample<SecondWindow> {};

class WindowsTest : public FrameworkTest {
protected:
    // Gives both windows the same settings. The bg image takes taps itself, so a tap on it does
    // not count as one beside the content.
    void WriteWindows(std::string_view settings)
    {
        for (const char* name : {"FirstWindow", "SecondWindow"})
            WriteAsset(fmt::format("ui/Win_{}.xml", name), fmt::format(R"(<rect size="*"><WindowInfo {}/>
                <image name="bg" size="400" taps="true"><button name="Collect" size="100" at="0 -100"/></image></rect>)",
                                                                       settings));
    }

    /// What is shown on the lowest canvas, from the back.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> names;
        for (const SceneObject* child : UIRootTwoD::Instance().normalCanvas->Children())
            if (child->IsShown())
                names.push_back(child->Name());
        return names;
    }
};

TEST_F(WindowsTest, StepsComeInOrderOnRealTime)
{
    WriteWindows(R"(openAnimType="ScaleAndAlpha" closeAnimType="Position" defaultPos="0 -900")");
    const int& opened = CountMessages(SendType::OpenWindow);
    const int& closed = CountMessages(SendType::CloseWindow);
    // With game time stopped, the animations can end only if they run on real time.
    Time::SetScale(0);

    WindowMgr::CloseWindow<FirstWindow>();
    EXPECT_THAT(Shown(), IsEmpty());
    WindowMgr::OpenWindow<FirstWindow>();
    // Opening a window that is opening already changes nothing: steps has one preOpen and the
    // message is counted once.
    WindowMgr::OpenWindow<FirstWindow>();
    RunFor(0.25f);
    Send::SendMsg(SendType::LVUp);
    RunFor(0.1f);
    WindowMgr::CloseWindow<FirstWindow>();
    Send::SendMsg(SendType::LVUp);
    EXPECT_THAT(Shown(), SizeIs(1));
    RunFor(0.35f);

    EXPECT_EQ(FirstWindow::Instance().steps, "init preOpen heard open preClose close ");
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(WindowsTest, AWindowThatClosesItselfWhileOpeningIsNotAnnouncedAsOpen)
{
    WriteWindows("");
    const int& opened = CountMessages(SendType::OpenWindow);
    // OnPreOpen will call CloseWindow, so the opening has to notice afterwards that it was called
    // off and send no message.
    FirstWindow::Instance().hasNothingToShow = true;
    WindowMgr::OpenWindow<FirstWindow>();
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(WindowMgr::IsOpen<FirstWindow>());
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(WindowsTest, AWindowThatFailsToFillIsShownAllTheSame)
{
    WriteWindows("");
    FirstWindow::Instance().failsToFill = true;
    WindowMgr::OpenWindow<FirstWindow>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no such row")));
    EXPECT_THAT(Shown(), ElementsAre("Win_FirstWindow"));
}

TEST_F(WindowsTest, WindowsOfOneGroupExcludeEachOther)
{
    // Group 0 means no group, so both windows stay open; in group 2 the later one pushes out the
    // earlier.
    for (const auto& [settings, open] : {std::pair(R"(group="0")", 2), {R"(group="2")", 1}}) {
        // Without this the windows of the round before would still be open.
        Restart();
        WriteWindows(settings);
        WindowMgr::OpenWindow<FirstWindow>();
        WindowMgr::OpenWindow<SecondWindow>();
        EXPECT_THAT(WindowMgr::OpenList(), AllOf(SizeIs(open), Contains("SecondWindow")));
    }
}

TEST_F(WindowsTest, EachWindowHasItsMaskBehindItEvenIfReopenedWhileClosing)
{
    WriteWindows(R"(mask="true" closeAnimType="Scale")");
    WindowMgr::OpenWindow<FirstWindow>();
    WindowMgr::OpenWindow<SecondWindow>();
    WindowMgr::CloseWindow<FirstWindow>();
    RunFor(0.1f);
    // Reopened 0.1 s into its shrinking, the window has to drop that animation, return to full
    // scale and move to the front together with its mask.
    WindowMgr::OpenWindow<FirstWindow>();
    RunFor(1);
    EXPECT_THAT(Shown(), ElementsAre("Mask", "Win_SecondWindow", "Mask", "Win_FirstWindow"));
    EXPECT_EQ(FirstWindow::Instance().Object().LocalScale(), Vec3(1));

    WindowMgr::CloseWindow<SecondWindow>();
    RunFor(1);
    EXPECT_THAT(Shown(), ElementsAre("Mask", "Win_FirstWindow"));
}

TEST_F(WindowsTest, AClosingWindowTakesNoTaps)
{
    // One second of fading keeps the button on screen for the second tap, which must not pay
    // again.
    WriteWindows(R"(closeAnimType="Alpha" animTime="1")");
    FirstWindow& window = FirstWindow::Instance();
    const SceneObject& collect = window.Object().At("bg/Collect");
    WindowMgr::OpenWindow<FirstWindow>();
    Tap(collect);
    Tap(collect);
    EXPECT_EQ(window.steps, "init preOpen open paid preClose ");

    WindowMgr::OpenWindow<FirstWindow>(); // nor does a press that began before the closing count
    window.steps.clear();
    Input::QueuePress(Ui::ScreenPoint(collect).value());
    RunFrames(1);
    window.CloseWindow();
    Input::QueueRelease();
    RunFrames(1);
    EXPECT_EQ(window.steps, "preClose ");
}

TEST_F(WindowsTest, OnlyATapBesideTheContentClosesIt)
{
    WriteWindows(R"(closeOnEmpty="true")");
    WindowMgr::OpenWindow<FirstWindow>();
    Tap(FirstWindow::Instance().Object().At("bg"));
    EXPECT_TRUE(WindowMgr::IsOpen<FirstWindow>());
    TapAt({10, 10});
    EXPECT_FALSE(WindowMgr::IsOpen<FirstWindow>());
}

TEST_F(WindowsTest, AWindowWithoutItsTemplateOrAChildStaysShut)
{
    // FirstWindow gets no template at all, and SecondWindow one without the button that InitCtrl
    // looks up.
    WriteAsset("ui/Win_SecondWindow.xml", R"(<rect size="*"><WindowInfo/></rect>)");
    WindowMgr::OpenWindow<FirstWindow>();
    WindowMgr::OpenWindow<SecondWindow>();
    EXPECT_THAT(TakeErrors(),
                AllOf(Contains("open window fail window is null FirstWindow"), Contains(HasSubstr("bg/Collect"))));
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THROW(SecondWindow::Instance(), Error);
}

TEST_F(WindowsTest, ASecondToastChangesTheTextButNotTheTimer)
{
    MsgTipWindow::ShowTip("one");
    RunFor(1);
    MsgTipWindow::ShowTip("two");
    // At 1.9 s the toast is still open and at 2.1 s it is gone, so its time counts from the first
    // text.
    RunFor(0.9f);
    EXPECT_TRUE(MsgTipWindow::Instance().HasOpen());
    EXPECT_EQ(MsgTipWindow::Instance().Object().At<Label>("imgBG/txtTitle").Text(), "two");
    RunFor(0.2f);
    EXPECT_FALSE(MsgTipWindow::Instance().HasOpen());

    MsgTipWindow::ShowTip("three");
    RunFor(0.3f);
    Tap(MsgTipWindow::Instance().Object().At("imgBG/btnClose"));
    RunFor(0.6f);
    EXPECT_FALSE(MsgTipWindow::Instance().HasOpen());
}

TEST_F(WindowsTest, TheCurtainActsWhenBlackAndRisesEvenIfThatFails)
{
    const Image& curtain = BlackWindow::Instance().Object().At<Image>("BlackImg");
    std::vector<float> alphaAtAction;
    const auto action = [&] {
        alphaAtAction.push_back(curtain.colour.a);
        Fail("no such world");
    };
    BlackWindow::OpenBlack(action, true, 1);
    RunFor(1.1f);
    EXPECT_THAT(alphaAtAction, ElementsAre(1));
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    // About 1.9 s have counted at the next check and 2.1 s at the last, on either side of one
    // second to darken and one to clear. Were these 0.3 s counted, the curtain would be gone too
    // early.
    RunFrames(1, 0.3f); // a long frame does not count
    RunFor(0.8f);
    EXPECT_TRUE(WindowMgr::IsOpen<BlackWindow>());
    RunFor(0.2f);
    EXPECT_FALSE(WindowMgr::IsOpen<BlackWindow>());
}

} // namespace
} // namespace tide
