// What one frame cost, over all its passes.
#pragma once

namespace tide {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;

    void CountDraw(int drawnTriangles)
    {
        ++drawCalls;
        triangles += drawnTriangles;
    }
};

} // namespace tide
