/*
 * Draws small scenes into an off-screen OpenGL window and judges the renderer by the pixels that
 * come back and by its counts of draw calls and triangles. A test builds its scene from markup or
 * a template and calls Draw, which also keeps the pixels for ColourAt or for a comparison of whole
 * frames. ColourAt therefore tells of the last Draw, not of changes made to the scene since.
 */
#include "engine/render/Renderer.h"
#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/geometry/MeshRenderer.h"
#include "engine/host/GlWindow.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Templates.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace tide {
namespace {

class Rendering : public EngineTest {
protected:
    static constexpr int Width = 188, Height = 334;

    Rendering()
    {
        // The screen has to be as large as the picture that Draw asks for, because ColourAt finds
        // its pixels through the camera and the screen.
        Screen::Resize(Width, Height);
        Instantiate("<object rot='45 30 0' at='-150 300 -259.8'><camera main='true' size='40' far='800'/></object>");
    }

    RenderStats Draw()
    {
        const RenderStats stats = renderer.Draw(Width, Height);
        pixels = renderer.ReadPixels();
        return stats;
    }

    /// Red, green and blue, from 0 to 255, where the last frame shows a point of the world.
    Vec3 ColourAt(Vec3 point) const
    {
        // Screen y counts up from the bottom while the rows of pixels start at the top, so y = 0
        // is read from row 333. A pixel takes four bytes, of which the fourth is left out.
        const glm::ivec2 pixel(Camera::Main()->WorldToScreen(point));
        const size_t at = size_t((Height - 1 - pixel.y) * Width + pixel.x) * 4;
        return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2)};
    }

    // Declared before the renderer so that the GL context exists when the renderer is built and is
    // still there when it is destroyed.
    GlWindow context = GlWindow::Offscreen();
    Renderer renderer;
    std::vector<std::uint8_t> pixels;
};

// Paint of #C8C8C8 facing up, worked out from the colours of sun and sky.
const Vec3 InSun(199, 199, 201), InShade(145, 153, 173);

TEST_F(Rendering, SolidsCastShadowsEvenFromOffScreenAndOtherMaterialsDoNot)
{
    // Sunlight moves by about (-0.55, -1, 0.55) for each unit it falls. The roof at height 10 thus
    // shades (-5.5, 0, 5.5), and the last box, 50 up and outside the picture, shades (0, 0, -15).
    // The glowing box would shade (4.5, 0, 15.5), which has to stay sunlit.
    SceneObject& scene = Instantiate(R"(<object>
        <flat size='200' colour='#C8C8C8'/>
        <object name='roof'><box at='0 10 0' size='5 0.2 5' colour='#C8C8C8'/></object>
        <box at='10 10 10' size='5 0.2 5' colour='#FF8000' material='glow'/>
        <object><box at='27.6 50 -42.6' size='5 0.2 5' colour='#C8C8C8'/></object></object>)");
    const Vec3 underRoof(-5.5f, 0, 5.5f);
    Draw();
    EXPECT_THAT(ColourAt({0, 10.2f, 0}), IsNear(InSun, 3));
    EXPECT_THAT(ColourAt(underRoof), IsNear(InShade, 3));
    EXPECT_THAT(ColourAt({10, 10.2f, 10}), IsNear(Vec3(255, 128, 0), 2));
    EXPECT_THAT(ColourAt({4.5f, 0, 15.5f}), IsNear(InSun, 3));
    EXPECT_THAT(ColourAt({0, 0, -15}), IsNear(InShade, 3));

    scene.At("roof").SetActive(false);
    Draw();
    EXPECT_THAT(ColourAt(underRoof), IsNear(InSun, 3));
}

TEST_F(Rendering, BatchedAndInstancedCopiesLookAlike)
{
    // The negative x scale mirrors the object and so reverses the winding of its triangles, which
    // both ways of drawing have to allow for.
    SceneObject& first = Instantiate(R"(<object rot='20 70 0' scale='-1 2 1'><mesh tint='#FF8080'/>
        <sphere r='6' detail='2' colour='#C8C8C8'/><strip points='0 6 -9, 0 6 9' w='3' colour='#566190' material='belt'/>
        </object>)");
    first.Require<MeshRenderer>().SetScroll(0.7);
    const RenderStats batched = Draw();
    // A copy, because the next Draw replaces the pixels.
    const std::vector<std::uint8_t> alone = pixels;

    for (int i = 0; i < 19; ++i)
        first.Copy();
    const RenderStats instanced = Draw();
    EXPECT_EQ(instanced.drawCalls, batched.drawCalls);
    EXPECT_EQ(instanced.triangles, batched.triangles * 20);
    int different = 0;
    // This counts bytes, not pixels: fewer than 50 of the 251,168 may differ by more than 4.
    for (size_t i = 0; i < pixels.size(); ++i)
        different += std::abs(pixels[i] - alone[i]) > 4;
    EXPECT_LT(different, 50);
}

TEST_F(Rendering, ACrowdCostsFewCallsAndOnlyWhatFacesTheCameraOrTheSun)
{
    // The boxes are chosen from 120 alternatives whose size depends on i, so a limit of six calls
    // holds only if different meshes share a call.
    SceneObject& scene = Instantiate(R"(<object>
        <scatter size='800' count='4000'><sphere r='2' colour='#40C040'/></scatter>
        <scatter size='30' count='1500'>
          <repeat count='120'><choice><object><box size='{2 + i/100}' colour='#C84040'/></object></choice></repeat>
        </scatter></object>)");
    const RenderStats crowded = Draw();
    EXPECT_LE(crowded.drawCalls, 6);
    // The limit comes to 84,600 triangles, about a quarter of what the spheres alone would cost if
    // all 4000 were drawn whole.
    EXPECT_LT(crowded.triangles, 1500 * 44 * 1.1 + 12000); // of the forest's 320,000

    scene.SetLocalPosition({2000, 0, 0});
    EXPECT_EQ(Draw().drawCalls, 0);
}

TEST_F(Rendering, AFadedMeshShowsWhatIsBehindItThroughEitherKindOfCamera)
{
    Instantiate(R"(<object><flat size='50' colour='#0000FF' material='glow'/>
        <object><mesh tint='#FFFFFF80'/><flat at='0 1 0' size='9' colour='#FF0000' material='glow'/></object></object>)");
    Draw();
    // An alpha of 0x80 is 128/255, or about 0.502, so red over blue gives 128 red and leaves 127
    // blue.
    EXPECT_THAT(ColourAt({0, 1, 0}), IsNear(Vec3(128, 0, 127), 3));

    // The camera stands about 424 units from the origin, where ten degrees span some 74 units, so
    // the point stays in view.
    Camera::Main()->orthographic = false;
    Camera::Main()->fieldOfView = 10;
    Draw();
    EXPECT_THAT(ColourAt({0, 1, 0}), IsNear(Vec3(128, 0, 127), 3));
}

TEST_F(Rendering, TheQuaySceneMovesWithTimeAndNotWithDrawing)
{
    Assets::AddOverlay(TIDEBRICK_FIXTURES);
    Templates::Instantiate("quayWindow");
    Draw();
    const std::vector<std::uint8_t> first = pixels;
    EXPECT_GT(ColourAt({7, -3.7f, -3}).r, 200) << "foam at the wall";
    EXPECT_LT(ColourAt({4, -3.7f, -14}).r, 130) << "clear water further out";
    // No frame is run between these two drawings, so nothing that is animated may have moved.
    Draw();
    EXPECT_TRUE(pixels == first);
    RunFor(0.5f);
    Draw();
    EXPECT_FALSE(pixels == first);
}

} // namespace
} // namespace tide
