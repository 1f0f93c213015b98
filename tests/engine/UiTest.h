// A fixture with a screen canvas and a finger. On its 750 x 1334 screen a canvas unit is a pixel.
#pragma once

#include "engine/core/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

namespace tide {

class UiTest : public EngineTest {
protected:
    static constexpr Vec2 Middle = {375, 667};

    SceneObject& Show(const std::string& content)
    {
        SceneObject& canvas = Instantiate("<canvas>" + content + "</canvas>");
        RunFrames(1);
        return canvas;
    }

    static Vec2 PointOf(const SceneObject& object) { return Ui::ScreenPoint(object).value(); }

    static void Press(Vec2 point)
    {
        Input::QueuePress(point);
        RunFrames(1);
    }

    /// Moves the pointer evenly over that many frames.
    static void Slide(Vec2 by, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Input::QueueMove(Input::PointerPosition() + by / float(frames));
            RunFrames(1);
        }
    }

    static void Release()
    {
        Input::QueueRelease();
        RunFrames(1);
    }

    static void Tap(Vec2 point)
    {
        Press(point);
        Release();
    }
};

} // namespace tide
