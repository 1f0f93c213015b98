/*
 * Feeds made-up SDL events to PointerEvents and reads the result back from Input. Events take
 * effect with the next frame, so each test runs frames between sending and checking.
 */
#include "engine/host/PointerEvents.h"

#include "engine/core/Input.h"
#include "support/EngineTest.h"

#include <SDL_events.h>

namespace tide {
namespace {

class PointerEventsTest : public EngineTest {
protected:
    /// A wide window on a display with two pixels to the point; its frame is 1000 x 1334 pixels.
    void Send(const SDL_Event& event) { events.Handle(event, Viewport::Fit({2000, 1334}), {1000, 667}); }
    void Press(int x, int y)
    {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    // Finger positions are fractions of the window, unlike the mouse, which uses points.
    void Finger(Uint32 type, int id, float x) { Send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5f}}); }

    PointerEvents events;
};

TEST_F(PointerEventsTest, APressLandsInTheFramesPixelsAndTheBarsTakeNone)
{
    // Two pixels to the point make this x = 200, inside the left bar, which is 500 wide.
    Press(100, 100);
    RunFrames(1);
    EXPECT_FALSE(Input::PointerHeld());

    // In pixels this is 600 and 1134. Less the bar x is 100, and counted from the bottom y is 1334
    // - 1134 = 200.
    Press(300, 567);
    RunFrames(1);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(100, 200), 0.01f));

    events.Cancel();
    RunFrames(1);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(PointerEventsTest, TwoFingersPinchAndAThirdIsIgnored)
{
    for (const int id : {7, 8, 9})
        Finger(SDL_FINGERDOWN, id, 0.5f);
    // A tenth of the window's 2000 pixels puts the two fingers 200 apart.
    Finger(SDL_FINGERMOTION, 8, 0.6f);
    Finger(SDL_FINGERUP, 9, 0.1f);
    RunFrames(3);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_NEAR(glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position), 200, 0.01f);

    // Lifting one of the two ends the whole pinch, although finger 8 is still down.
    Finger(SDL_FINGERUP, 7, 0.5f);
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PointerEventsTest, TheWheelScrollsAListUnderThePointerAndOtherwisePinches)
{
    Instantiate(R"(<canvas name="Canvas">
        <scroll name="List" size="300" anchor="bottom-left"><rect name="Rows" size="300 900"/></scroll>
    </canvas>)");
    const auto turnAt = [this](int x, int y) {
        RunFrames(3);
        Send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
        Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}});
        RunFrames(1);
        return std::pair(Input::Wheel(), Input::TouchCount());
    };
    // The first point lies 100 across and 134 up in the frame, over the list, so the wheel
    // scrolls. The second is above it and becomes two touches.
    EXPECT_EQ(turnAt(300, 600), std::pair(1.f, 0));
    EXPECT_EQ(turnAt(500, 100), std::pair(0.f, 2));
}

} // namespace
} // namespace tide
