// Draws every canvas over the finished scene, in one call.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/RenderStats.h"
#include "engine/ui/DrawList.h"

namespace tide {

class UiPass {
public:
    UiPass();

    /// Into the bound target, which stands for the whole screen.
    void Draw(RenderStats& stats);

private:
    void PointAtAtlas(UiQuad& quad);

    gl::Program program;
    int screenSizeUniform;
    gl::VertexArray inputs;
    gl::Buffer instances{gl::Buffer::Kind::Vertices};
    PictureAtlas atlas;
    std::vector<UiQuad> quads;
};

} // namespace tide
