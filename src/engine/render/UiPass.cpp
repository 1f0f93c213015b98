/*
 * Collects the quads of the canvases, maps those with a picture into the atlas, uploads the list
 * and draws it as instances of a four-point strip. The constructor's attribute layout has to agree
 * with both the front of UiQuad and the locations in the vertex shader. Depth testing is off, so
 * the order of the list is the order of painting.
 */
#include "engine/render/UiPass.h"

#include "engine/core/Screen.h"
#include "engine/render/UiShaders.h"
#include "engine/ui/Picture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace tide {
namespace {

constexpr float MipBias = -0.6f; // leans towards the finer level, which keeps outlines crisp
constexpr int FloatsPerQuad = offsetof(UiQuad, picture) / sizeof(float);

} // namespace

UiPass::UiPass() : program({shaders::UiVertex}, {shaders::UiFragment}), screenSizeUniform(program.Uniform("screenSize"))
{
    inputs.Bind();
    instances.Bind();
    // The shader's locations take 11 * 4 + 2 = 46 floats: with that many, the last round has first
    // = 44 and makes an attribute of min(46 - 44, 4) = 2.
    for (int first = 0; first < FloatsPerQuad; first += 4)
        gl::VertexArray::Attribute(first / 4, std::min(FloatsPerQuad - first, 4), gl::VertexArray::Type::Float,
                                   sizeof(UiQuad), first * sizeof(float), true);
}

void UiPass::Draw(RenderStats& stats)
{
    for (int pagesBefore = 0; pagesBefore != atlas.PageCount();) { // again if the atlas had to start afresh
        pagesBefore = atlas.PageCount();
        // PointAtAtlas overwrites uv in place, so another round needs fresh quads; the same ones
        // would be mapped twice.
        CollectUiQuads(quads);
        for (UiQuad& quad : quads)
            if (quad.picture)
                PointAtAtlas(quad);
    }
    if (quads.empty())
        return;

    program.Use();
    glUniform2f(screenSizeUniform, Screen::Size().x, Screen::Size().y);
    atlas.Bind();
    inputs.Bind();
    instances.Upload(quads);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(quads.size()));
    glDisable(GL_BLEND);
    stats.CountDraw(2 * int(quads.size()));
}

void UiPass::PointAtAtlas(UiQuad& quad)
{
    const PictureAtlas::Slot& slot = atlas.Find(*quad.picture);
    quad.page = float(slot.page);
    quad.uv = {slot.uv.PointAt(quad.uv.min), slot.uv.PointAt(quad.uv.max)};
    if (quad.kind == UiQuad::Letter)
        return; // a distance field is best read at its finest

    const Vec2 texels = glm::abs(quad.uv.Size()) * float(PictureAtlas::PageSize);
    const Vec2 pixels = quad.area.Size() * Vec2(glm::length(quad.place.x), glm::length(quad.place.y));
    const Vec2 density = texels / pixels;
    // Four texels to a pixel give log2(4) - 0.6 = level 1.4; an enlarged picture has its density
    // raised to 1 and ends at level 0.
    quad.mipLevel = std::max(std::log2(std::max({density.x, density.y, 1.f})) + MipBias, 0.f);
}

} // namespace tide
