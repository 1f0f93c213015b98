// What a scripted player does with its fingers. Everything here goes through the real pointer.
#pragma once

#include "playtest/Harness.h"

namespace tide::playtest {

/// Nothing lies over the main screen that keeps the player from it.
bool IsOnMainScreen();

class Hands {
public:
    Hands(Harness& game, float frameTime) : game(game), frameTime(frameTime) {}

    /// Whether a tap on the middle of a control would reach it.
    static bool CanTap(const SceneObject& control);

    void Wait(double seconds) { game.Run(seconds, frameTime); }
    /// Taps, and waits for a window to open or close.
    void Tap(const SceneObject& object);
    /// The same for the first match on the screen; false when there is none.
    bool TryTap(std::string_view path);
    /// Drags the ground until an object of the 3D scene is in the clear, and taps it.
    void TapInScene(const SceneObject& object);
    /// Drags the list that is on the screen until the first match shows whole, and taps that.
    bool ScrollAndTap(std::string_view path);
    /// Drags the list that is on the screen up a little, or down.
    void Scroll(bool onwards);
    /// Answers or closes window after window. One that will not go is an Error.
    void BackToMainScreen();

    /// Does the one thing that the guide's screen asks for now: reads a hint and taps, holds the speed button, or taps
    /// where the hand points. Time passes through `wait`.
    void FollowGuide(double readingTime, const std::function<void(double seconds)>& wait);

    Harness& game;

private:
    float frameTime;
};

} // namespace tide::playtest
