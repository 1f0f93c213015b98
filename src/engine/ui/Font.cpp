/*
 * Reads the font through two libraries, FreeType for outlines and metrics and stb_truetype for
 * kerning, and turns glyphs into distance fields. Find measures a character on first use and keeps
 * the result, without drawing it. The picture is made when Glyph::Load calls back into DrawField,
 * which loads the outline again and places it by the field box that Find worked out.
 */
#include "engine/ui/Font.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <stb_truetype.h>

#include <string>

namespace tide {
namespace {

constexpr const char* FontFile = "Fonts/Quicksand-Bold.ttf";
constexpr int Oversampling = 4; // pixels of the sharp image to a texel of the field, each way
constexpr int PixelsPerEm = Glyph::TexelsPerEm * Oversampling;
constexpr float UnitsPerEm = PixelsPerEm * 64; // FreeType counts in 64ths of a pixel

bool IsFigure(char32_t character)
{
    return character >= '0' && character <= '9';
}

Box InkOf(const FT_GlyphSlot slot)
{
    FT_BBox ink;
    // This box encloses the curves' control points, so it can be larger than the ink but never
    // cuts it.
    FT_Outline_Get_CBox(&slot->outline, &ink);
    return {Vec2(ink.xMin, ink.yMin) / UnitsPerEm, Vec2(ink.xMax, ink.yMax) / UnitsPerEm};
}

} // namespace

struct Font::Face {
    // Both libraries read straight from these bytes, so the string must stay unchanged for as long
    // as they are in use.
    std::string file;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    stbtt_fontinfo pairs{}; // FreeType does not read the kerning table that this font has

    // Closes the face along with the library. Members are destroyed after this body, so the bytes
    // are still there.
    ~Face() { FT_Done_FreeType(library); }

    // The slot belongs to the face and the next Load overwrites it, so take what you need from it
    // first.
    FT_GlyphSlot Load(unsigned index) const
    {
        if (FT_Load_Glyph(outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            Fail("{} has a damaged glyph", FontFile);
        return outlines->glyph;
    }
};

Texels Glyph::Load() const
{
    return Font::Instance().DrawField(*this);
}

Font::Font() : face(std::make_unique<Face>())
{
    face->file = Assets::Read(FontFile).value_or("");
    const auto* bytes = reinterpret_cast<const unsigned char*>(face->file.data());
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, bytes, FT_Long(face->file.size()), 0, &face->outlines) != 0 ||
        FT_Set_Pixel_Sizes(face->outlines, 0, PixelsPerEm) != 0 || !stbtt_InitFont(&face->pairs, bytes, 0))
        Fail("the font {} cannot be read", FontFile);

    // The face spaces its figures unevenly (its 4 stands off more than twice as far as its 0 or 3), which breaks a
    // number such as 316.44K in two. Each figure keeps its ink and takes the zero's side bearings.
    const FT_GlyphSlot zero = face->Load(FT_Get_Char_Index(face->outlines, '0'));
    const float advance = float(zero->metrics.horiAdvance) / UnitsPerEm;
    figureBearing = (advance - InkOf(zero).Size().x) / 2;
}

// Defined here because destroying the unique_ptr needs the complete Face.
Font::~Font() = default;

const Glyph& Font::Find(char32_t character)
{
    // An unordered_map does not move its elements as it grows, so references handed out earlier
    // stay valid.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    glyph.character = character;
    // Zero if the font lacks the character, which then gets the font's missing-glyph shape.
    glyph.index = FT_Get_Char_Index(face->outlines, character);
    glyph.key = glyph.index;

    const FT_GlyphSlot slot = face->Load(glyph.index);
    glyph.advance = float(slot->metrics.horiAdvance) / UnitsPerEm;
    // Blanks and control characters keep an advance but have empty ink and field boxes.
    if (slot->outline.n_points > 0 && character >= ' ') {
        glyph.ink = InkOf(slot);
        if (IsFigure(character))
            SetEvenly(glyph);
        // Rounded out to whole texels, with room for the field to fall to zero. An ink edge at
        // 0.05 em is texel 2.8, which goes down to 2 and then to -11.
        const Box texels = Box{glm::floor(glyph.ink.min * float(Glyph::TexelsPerEm)),
                               glm::ceil(glyph.ink.max * float(Glyph::TexelsPerEm))}
                               .Grown(Glyph::ReachTexels);
        glyph.field = {texels.min / float(Glyph::TexelsPerEm), texels.max / float(Glyph::TexelsPerEm)};
    }
    return glyph;
}

void Font::SetEvenly(Glyph& figure) const
{
    // With a bearing of 0.05 and ink starting at 0.09 the offset is -0.04. It must be taken before
    // the ink is moved.
    figure.inkOffset = figureBearing - figure.ink.min.x;
    figure.ink = figure.ink.Moved({figure.inkOffset, 0});
    figure.advance = figure.ink.max.x + figureBearing;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const
{
    const int units = stbtt_GetGlyphKernAdvance(&face->pairs, int(left.index), int(right.index));
    return float(units) / face->outlines->units_per_EM;
}

Texels Font::DrawField(const Glyph& glyph) const
{
    // The field spans whole texels, so rounding only removes float error: 40 texels give 160
    // pixels.
    const glm::ivec2 pixels = glm::round(glyph.field.Size() * float(PixelsPerEm));
    std::vector<std::uint8_t> coverage(std::size_t(pixels.x) * pixels.y);

    // A positive pitch puts the top row first, as the quads' uv expects.
    FT_Bitmap bitmap{};
    bitmap.width = bitmap.pitch = pixels.x;
    bitmap.rows = pixels.y;
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;

    FT_Outline& outline = face->Load(glyph.index)->outline;
    // The freshly loaded outline lies where the face sets it, while the field box includes the
    // figure's shift, so the shift is taken off again.
    const glm::ivec2 corner = glm::round((glyph.field.min - Vec2(glyph.inkOffset, 0)) * UnitsPerEm);
    FT_Outline_Translate(&outline, -corner.x, -corner.y);
    FT_Outline_Get_Bitmap(face->library, &outline, &bitmap);

    return MakeDistanceField(coverage, pixels.x, Oversampling, Glyph::ReachTexels);
}

} // namespace tide
