/*
 * Draws canvases into an off-screen OpenGL window and checks single pixels, the number of draw
 * calls and the packing of pictures into an atlas. Draw runs a frame before it renders and then
 * keeps the pixels, which ColourAt reads at an offset from the middle of an object. Offsets are in
 * canvas units, two to a pixel.
 */
#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/host/GlWindow.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

class UiDrawing : public EngineTest {
protected:
    static constexpr int Width = 375, Height = 667; // half the reference canvas

    UiDrawing() { Screen::Resize(Width, Height); }

    RenderStats Draw()
    {
        RunFrames(1);
        const RenderStats stats = renderer.Draw(Width, Height);
        pixels = renderer.ReadPixels();
        return stats;
    }

    /// Red, green and blue, from 0 to 255, that many canvas units from the middle of an object.
    Vec3 ColourAt(const SceneObject& object, Vec2 offset) const
    {
        // The halving holds only while the window is half the reference canvas, so an offset of 90
        // lies 45 pixels from the middle. Rows are stored from the top while y counts upwards,
        // which is why y is flipped.
        const glm::ivec2 pixel(Ui::ScreenPoint(object).value() + offset / 2.f);
        const std::uint8_t* rgba = &pixels.at(std::size_t((Height - 1 - pixel.y) * Width + pixel.x) * 4);
        return {rgba[0], rgba[1], rgba[2]};
    }

    // The renderer needs the GL context for its whole life, so the context is declared first and
    // destroyed last.
    GlWindow context = GlWindow::Offscreen();
    Renderer renderer;
    std::vector<std::uint8_t> pixels;
};

TEST_F(UiDrawing, BoxesFillsClipsAndLettersCoverTheRightPixels)
{
    const Vec3 black(0), white(255), red(255, 0, 0), green(0, 255, 0);
    const char* box = R"(<image size="200" radius="80" outline="20" colour="#FF0000" outlineColour="#00FF00"/>)";
    const char* dial = R"(<image size="200" fill="clockwise" amount="0.3"/>)";
    const char* cut = R"(<image size="200" radius="100" colour="#FF0000" clip="true"><image size="400"/></image>)";
    const char* letter = R"(<label text="T" font="300" outline="20" outlineColour="#00FF00"/>)";
    // The box reaches 100 from its middle, and its outline takes the outer 20, so (90, 0) is
    // green. Its corner circle is centred on (20, 20), and (90, 90) lies 99 from there, beyond the
    // radius of 80, so the background shows. The dial sweeps 0.3 of a turn, 108 degrees from the
    // top, which takes in the upper right but not the upper left. The clip is a circle of radius
    // 100, and (90, 90) is 127 from its middle.
    const std::tuple<const char*, Vec2, Vec3> cases[] = {
        {box, {0, 0}, red},         {box, {90, 0}, green},      {box, {90, 90}, black}, {dial, {50, 50}, white},
        {dial, {-50, 50}, black},   {cut, {90, 0}, white},      {cut, {90, 90}, black}, {letter, {60, 88}, white},
        {letter, {60, 115}, green}, {letter, {60, -88}, black},
    };
    for (const auto& [content, offset, expected] : cases) {
        SceneObject& canvas =
            Instantiate(fmt::format(R"(<canvas><image size="*" colour="#000000"/>{}</canvas>)", content));
        Draw();
        EXPECT_THAT(ColourAt(canvas, offset), IsNear(expected, 3)) << content << " at " << offset.x << " " << offset.y;
        // Without this the canvases of earlier cases would still be drawn along with the next one.
        canvas.Destroy();
    }
}

TEST_F(UiDrawing, AWholeWindowIsOneCallAndItsSpritesStandUpright)
{
    Assets::AddOverlay(TIDEBRICK_FIXTURES);
    const SceneObject& window = Templates::Instantiate("gallery", &Instantiate("<canvas/>"));
    // Boxes, letters and pictures have to share one batch for this to hold.
    EXPECT_EQ(Draw().drawCalls, 1);

    const SceneObject& worker = window.At("bg/Scroll/Content/Row0/Tile/Icon");
    // The point lies above the middle of the icon, so a sprite drawn upside down would show
    // something else there. Yellow is strong in green and weak in blue.
    const Vec3 helmet = ColourAt(worker, {-15, 25});
    EXPECT_GT(helmet.g - helmet.b, 110) << "a yellow helmet";
}

TEST_F(UiDrawing, TheAtlasGrowsWhenFullAndShrinksWhatIsLargerThanAPage)
{
    struct Poster : Picture {
        Texels Load() const override { return {2400, 2200, std::vector<std::uint8_t>(2400 * 2200 * Texels::Channels)}; }
    } poster;

    PictureAtlas atlas;
    const int pages = atlas.PageCount();
    // Each new key makes the same poster another picture to the atlas. The loop ends once the key
    // has passed the number of pages there were at the start.
    for (; int(poster.key) <= pages; ++poster.key) {
        const PictureAtlas::Slot slot = atlas.Find(poster);
        EXPECT_GE(slot.page, 0);
        // The poster of 2400 by 2200 is halved on both sides, which keeps its proportions.
        EXPECT_EQ(slot.uv.Size() * float(PictureAtlas::PageSize), Vec2(1200, 1100));
    }
    EXPECT_GT(atlas.PageCount(), pages);
}

} // namespace
} // namespace tide
