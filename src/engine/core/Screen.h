// The size of the picture that the game draws, in pixels. Screen points count from its bottom left.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace tide {

class Screen : public Singleton<Screen> {
public:
    static int Width() { return Instance().width; }
    static int Height() { return Instance().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return float(Width()) / float(Height()); }

    static void Resize(int width, int height)
    {
        Instance().width = glm::max(width, 1);
        Instance().height = glm::max(height, 1);
    }

private:
    int width = 750;
    int height = 1334;
};

} // namespace tide
