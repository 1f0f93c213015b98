/*
 * Lays out small canvases and compares the results with positions worked out by hand. Show puts
 * the XML on a canvas, RunFrames lets the layout settle, and PointOf gives the screen point of an
 * object. Text is examined through the glyphs that TextLayout places, and drawing through the
 * quads that Drawn collects, so nothing has to be rendered. Together the tests cover anchors,
 * parents, nested containers, labels, markup, digit spacing, image fill, fading and clipping.
 */
#include "engine/UiTest.h"
#include "engine/core/Screen.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tide {
namespace {

using UiLayoutTest = UiTest;

// Collects the quads for the state at the moment of the call, so a change made just before it
// shows without running a frame.
std::vector<UiQuad> Drawn()
{
    std::vector<UiQuad> quads;
    CollectUiQuads(quads);
    return quads;
}

TEST_F(UiLayoutTest, AnchorsFollowEveryScreenAndTheScreenIsTenUnitsTall)
{
    SceneObject& canvas = Show(R"(<rect name="Root" size="*" inset="20 10">
        <rect name="Corner" anchor="top-right" at="-5 -5" size="100" active="false"/></rect>)");
    for (const Vec2& screen : {Vec2(1080, 2340), Vec2(1536, 2048), Vec2(750, 1334)}) {
        Screen::Resize(int(screen.x), int(screen.y));
        RunFrames(1);
        const Vec2 size = canvas.Require<UiRect>().Size();
        const float scale = screen.y / size.y;
        // The smaller excess is 0: one side of the canvas equals the reference and the other is at
        // least as long. Content designed for the reference size therefore fits on every screen.
        EXPECT_NEAR(std::min(size.x - ReferenceCanvas.x, size.y - ReferenceCanvas.y), 0, 0.01);

        const SceneObject& corner = canvas.At("Root/Corner");
        // From the right edge it is 20 of inset, 5 of offset and half of 100, together 75; from
        // the top 10 + 5 + 50 = 65. The corner is inactive and must be placed all the same.
        EXPECT_THAT(PointOf(corner), IsNear(screen - Vec2(75, 65) * scale, 0.1));
        // In world units the origin is the middle of the screen and its full height is 10,
        // whatever the number of pixels.
        EXPECT_THAT(Vec2(corner.Position()), IsNear((PointOf(corner) - screen / 2.f) * 10.f / screen.y, 0.001));
    }
}

TEST_F(UiLayoutTest, ANewParentKeepsTheAnchoredOrTheWorldPosition)
{
    SceneObject& canvas = Show(R"(<rect name="Small" size="200" at="100 0" pivot="left"/>
                                  <rect name="Bar" size="* 40" inset="10" anchor="top" at="0 -7"/>)");
    SceneObject& bar = canvas.At("Bar");
    const UiRect& rect = bar.Require<UiRect>();
    const Vec2 anchored = rect.AnchoredPosition();

    bar.SetParent(&canvas.At("Small"), Keep::Local);
    EXPECT_EQ(rect.AnchoredPosition(), anchored);
    // Only the stretched width gives way to the inset: 200 - 2 * 10 = 180. The height keeps its
    // 40.
    EXPECT_EQ(rect.Size(), Vec2(180, 40));
    // The top of the new parent is 100 above the middle; 7 of offset and half the height leave 73.
    // Across, the bar sits at the centre of its parent, whose left pivot makes no difference.
    EXPECT_THAT(PointOf(bar), IsNear(Middle + Vec2(100, 73), 0.01));

    bar.SetParent(&canvas, Keep::World);
    // The frame gives the layout its chance to move the bar, which must stay where it was.
    RunFrames(1);
    EXPECT_THAT(PointOf(bar), IsNear(Middle + Vec2(100, 73), 0.01));
}

TEST_F(UiLayoutTest, NestedLayoutsSettleInOneFrameAndSkipHiddenChildren)
{
    SceneObject& canvas = Show(R"(
        <column name="Page" anchor="top" size="330 0" fit="height" spacing="10" padding="5">
          <rect name="Back" size="*" floating="true"/>
          <grid name="Grid" size="* 0" fit="height" cell="100 50" spacing="10 20">
            <repeat count="4"><rect name="Cell$i"/></repeat>
          </grid>
          <row name="Row" spacing="6"><rect name="A" size="40"/><rect name="B" size="60 20"/></row>
        </column>)");
    const auto fromTop = [&](const char* path) { return PointOf(canvas.At(path)) - Vec2(375, 1334); };
    // The padding leaves 320 across, just enough for three cells of 100 with gaps of 10, so four
    // cells make two rows, 120 high. With padding, spacing and the row of 40 the page is 5 + 120 +
    // 10 + 40 + 5 = 180 high. The floating child fills that size without taking up room itself.
    EXPECT_EQ(canvas.At<UiRect>("Page/Back").Size(), Vec2(330, 180));
    EXPECT_THAT(fromTop("Page/Grid/Cell2"), IsNear(Vec2(110, -30), 0.01));
    EXPECT_THAT(fromTop("Page/Grid/Cell3"), IsNear(Vec2(-110, -100), 0.01));
    // The row is 40 + 6 + 60 = 106 wide and centred, so the middle of its last child lies at 53 -
    // 30 = 23.
    EXPECT_THAT(fromTop("Page/Row/B"), IsNear(Vec2(23, -155), 0.01));

    // Three cells fit into one row of 50, and without A the row is only 20 high and holds B alone.
    // B moves to the centre, at a depth of 5 + 50 + 10 + 10 = 75.
    canvas.At("Page/Grid/Cell0").SetActive(false);
    canvas.At("Page/Row/A").SetActive(false);
    RunFrames(1);
    EXPECT_THAT(fromTop("Page/Row/B"), IsNear(Vec2(0, -75), 0.01));
}

TEST_F(UiLayoutTest, TextWrapsShrinksOrSizesItsLabel)
{
    SceneObject& canvas = Show(R"(<label name="Line" size="120 40" font="30" text="Go"/>
        <label name="Block" size="200 200" font="30" wrap="true" text="Upgrade the forklift\nnow"/>
        <label name="Free" font="30" text="Go"/>)");
    Label& line = canvas.At<Label>("Line");
    EXPECT_EQ(line.Arranged().fontSize, 30);
    line.SetText("A longer caption");
    // The longer text is shrunk until it just fills the width, and the new arrangement can be read
    // right after SetText.
    EXPECT_NEAR(line.Arranged().size.x, 120, 0.01);

    Label& block = canvas.At<Label>("Block");
    // One break comes from wrapping and one from the text, which makes three lines. The first
    // counts as one font size and each further one as a line height.
    EXPECT_NEAR(block.Arranged().size.y, 30 * (1 + 2 * TextStyle().lineHeight), 0.01);
    block.Rect().SetSize({200, 60});
    EXPECT_LE(block.Arranged().size.y, 60);

    Label& free = canvas.At<Label>("Free");
    const float width = free.Rect().Size().x;
    free.SetText("GoGo");
    // A label without a size takes that of its text, so doubling the text doubles the width, give
    // or take one unit.
    EXPECT_NEAR(free.Rect().Size().x, 2 * width, 1);
}

TEST_F(UiLayoutTest, MarkupColoursAndEmboldensAndWhatIsNotMarkupIsShown)
{
    TextLayout layout;
    // The closing tag too many is swallowed. The lone bracket, the unknown tag and the colour that
    // cannot be read all appear as text.
    layout.Arrange("a<color=#FF0000>é<color=green><b>c</b></color>d</color></color>1<2<i><color=x>", {}, Vec2(1000));
    std::u32string shown;
    for (const PlacedGlyph& placed : layout.glyphs)
        shown += placed.glyph->character;
    ASSERT_TRUE(shown == U"aécd1<2<i><color=x>");

    const auto& glyphs = layout.glyphs;
    EXPECT_FALSE(glyphs[0].colour || glyphs[4].colour);
    // The letter after the inner tag goes back to the colour of the outer one, so colours have to
    // nest and not merely switch on and off.
    EXPECT_EQ(glyphs[3].colour, Colour::Hex(0xFF0000));
    EXPECT_GT(glyphs[2].colour.value().g, glyphs[2].colour.value().r);
    EXPECT_TRUE(glyphs[2].bold && !glyphs[3].bold);
}

TEST_F(UiLayoutTest, PairsOfLettersAreKerned)
{
    Font& font = Font::Instance();
    EXPECT_LT(font.Kerning(font.Find('T'), font.Find('o')), 0);
}

TEST_F(UiLayoutTest, FiguresAreEvenlySpacedSoThatANumberReadsAsOneWord)
{
    // The blank between the ink of each glyph and the next, in canvas units, as the layout places them.
    const auto gaps = [](std::string_view text) {
        TextLayout layout;
        layout.Arrange(text, {}, Vec2(1000));
        std::vector<float> between;
        for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
            const PlacedGlyph &left = layout.glyphs[i - 1], &right = layout.glyphs[i];
            // The pen is in canvas units but the ink box in shares of the font size, hence the
            // factor. The gap runs from the right edge of one glyph's ink to the left edge of the
            // next.
            between.push_back((right.pen.x + right.glyph->ink.min.x * layout.fontSize) -
                              (left.pen.x + left.glyph->ink.max.x * layout.fontSize));
        }
        return between;
    };
    constexpr float Even = 0.01f; // a share of the gap

    const std::vector<float> figures = gaps("0123456789044117");
    const auto [fewest, most] = std::ranges::minmax(figures);
    EXPECT_GT(fewest, 0);
    EXPECT_NEAR(most, fewest, fewest * Even);

    // The point and the letter of a shortened number stand no further off than a little over a figure's gap.
    for (const std::string_view number : {"316.44K", "1.02K", "24.48M"})
        EXPECT_LT(std::ranges::max(gaps(number)), 1.5f * fewest) << number;

    // Each figure's picture holds its ink where the layout puts it.
    for (const char32_t figure : std::u32string_view(U"0123456789")) {
        const Glyph& glyph = Font::Instance().Find(figure);
        const Texels picture = glyph.Load();
        int firstInked = picture.width;
        // Each row is searched only as far as the leftmost inked column found so far, so the
        // result is the minimum over all rows. A picture without ink leaves it at the full width.
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < firstInked; ++x)
                if (picture.rgba[std::size_t(y * picture.width + x) * Texels::Channels] >= 128)
                    firstInked = x;
        // The picture starts at the left of the glyph's field, so that is subtracted before
        // converting to texels. One texel of difference is allowed.
        EXPECT_NEAR(firstInked, (glyph.ink.min.x - glyph.field.min.x) * Glyph::TexelsPerEm, 1) << char(figure);
    }
}

TEST_F(UiLayoutTest, ARoundBarKeepsItsEndUntilItIsTooShortAndIsThenCut)
{
    Image& bar = Show(R"(<image name="Bar" size="200 20" radius="10"/>)").At<Image>("Bar");
    // A fill of 0.02 is only 4 wide, less than the two round ends of 10 each. The shape then stays
    // 20 wide and the drawn area cuts it off. A fill of 7 is limited to the full 200.
    for (const auto& [fill, shapeWidth] : {std::pair(0.5f, 100.f), {0.02f, 20.f}, {7.f, 200.f}}) {
        bar.SetFill(fill);
        const UiQuad quad = Drawn().at(0);
        EXPECT_FLOAT_EQ(quad.halfSize.x * 2, shapeWidth);
        // The bar begins at 375 - 100 = 275, and its visible end must follow the fill even where
        // the shape is wider.
        EXPECT_NEAR(quad.place.Bounds(quad.area).max.x, 275 + 200 * bar.Fill(), 0.6);
    }
    bar.SetFill(std::nanf(""));
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(UiLayoutTest, GroupsFadeAndClippedImagesAreNotDrawn)
{
    Show(R"(<rect alpha="0.5" size="100" clip="true">
              <image size="10" alpha="0.5" colour="#FFFFFF80"/><image size="10" at="80 0"/></rect>)");
    const std::vector<UiQuad> quads = Drawn();
    ASSERT_EQ(quads.size(), 1u);
    // The group, the image and its colour each let through about half: 0.5 * 0.5 * 128 / 255 =
    // 0.125. The second image starts 75 from the middle, beyond the clip edge at 50, and yields no
    // quad.
    EXPECT_NEAR(quads[0].top.a, 0.125, 0.001);
    EXPECT_EQ(quads[0].clip, Box::Around(Middle, Vec2(100)));
}

TEST_F(UiLayoutTest, FaultyTagsAreReported)
{
    for (const char* xml : {R"(<image sprite="UI/no_such"/>)", R"(<rect size="1 2 3"/>)", R"(<rect anchor="up"/>)",
                            R"(<rect inset="1 2 3"/>)", "<scroll/>", "<list><rect/><rect/></list>"})
        EXPECT_THROW(Instantiate(xml), Error) << xml;
}

} // namespace
} // namespace tide
