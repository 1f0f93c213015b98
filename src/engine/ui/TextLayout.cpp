/*
 * Arrange reads the markup into one run of glyphs, settles the font size, then gives the glyphs of
 * each line their pens. Widths and advances stay in ems until the last step, so one reading serves
 * every size tried. Measuring and placing both break lines through NextLine and must hand it the
 * same width, or the block's size would not match its lines.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace tide {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float Slack = 1e-3f; // ems; text measured to fit a box must still fit it after rounding

/// Takes one UTF-8 character off the front.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length of the sequence, none for ASCII, and
    // the mask drops them. C3 A9 has two: C3 & 1F is 3, and 3 << 6 | 29 gives E9. `text` must not
    // be empty; a sequence cut short ends with it.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    text.remove_prefix(1);
    for (int i = 1; i < length && !text.empty(); ++i) {
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Colour> TagColour(std::string_view value)
{
    // The named colours are chosen to read on white cards as well as on dark plates.
    static constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"green", "#1FAE3D"},  {"red", "#F2503F"},   {"blue", "#2F86F0"},  {"yellow", "#FFE23E"},
        {"orange", "#FF8A24"}, {"white", "#FFFFFF"}, {"black", "#000000"},
    };
    for (const auto& [name, hex] : Named)
        if (name == value)
            return Colour::Parse(hex);
    return Colour::Parse(value);
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    /// Takes a tag off the front, if one that we know is there.
    bool Take(std::string_view& text)
    {
        // A lone < or an unknown tag leaves the text untouched, so Read then takes the < as an
        // ordinary character.
        const std::size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        if (close == text.npos || !Apply(text.substr(1, close - 1)))
            return false;
        text.remove_prefix(close + 1);
        return true;
    }

    std::optional<Colour> PresentColour() const { return colours[depth]; }
    bool bold = false;

private:
    bool Apply(std::string_view tag)
    {
        constexpr std::string_view ColourTag = "color=";
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
            return true;
        }
        if (tag == "/color") {
            depth -= depth > 0;
            return true;
        }
        const auto colour = tag.starts_with(ColourTag) ? TagColour(tag.substr(ColourTag.size())) : std::nullopt;
        if (colour) {
            depth += depth + 1 < colours.size();
            colours[depth] = colour;
        }
        return colour.has_value();
    }

    // Slot 0 stays empty, for text outside every colour tag. `depth` is kept from 0 to 7, so it is
    // a valid index.
    std::array<std::optional<Colour>, 8> colours;
    std::size_t depth = 0;
};

} // namespace

void TextLayout::Arrange(std::string_view markup, const TextStyle& style, Vec2 room)
{
    Read(markup);
    ChooseFontSize(style, room);

    const float maxWidth = style.wraps ? room.x / fontSize : Unlimited;
    const Vec2 ems = Measure(maxWidth, style.lineHeight);
    size = ems * fontSize;

    // Capitals are centred in the em that a line is high, which is what looks centred on a button.
    float baseline = ems.y - (1 + Font::CapHeight) / 2;
    for (std::size_t first = 0; first < glyphs.size(); baseline -= style.lineHeight) {
        const Line line = NextLine(first, maxWidth);
        float pen = (ems.x - line.width) * style.align.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            glyphs[i].pen = Vec2(pen, baseline) * fontSize;
            pen += glyphs[i].advance;
        }
        first = line.end + 1;
    }
}

void TextLayout::Read(std::string_view markup)
{
    Font& font = Font::Instance();
    OpenTags tags;
    glyphs.clear();
    while (!markup.empty()) {
        if (tags.Take(markup))
            continue;
        const Glyph& glyph = font.Find(TakeCharacter(markup));
        // Kerning needs both neighbours, so it is added to the earlier glyph once the next is
        // known.
        if (!glyphs.empty())
            glyphs.back().advance += font.Kerning(*glyphs.back().glyph, glyph);
        glyphs.push_back({&glyph, Vec2(0), glyph.advance, tags.PresentColour(), tags.bold});
    }
}

void TextLayout::ChooseFontSize(const TextStyle& style, Vec2 room)
{
    // Keeps the bounds of the clamp in order where the style's size is below its own minimum.
    const float least = std::min(style.minFontSize, style.fontSize);
    fontSize = style.fontSize;
    if (glyphs.empty())
        return;
    if (!style.wraps) {
        // Without wrapping the breaks do not depend on the size, so one division is enough: 5 by 1
        // ems in a room of 100 by 40 gives min(20, 40) = 20. Slack keeps a zero width out of the
        // divisor.
        const Vec2 most = room / glm::max(Measure(Unlimited, style.lineHeight), Slack);
        fontSize = std::clamp(std::min(most.x, most.y), least, fontSize);
        return;
    }
    // The breaks change with the size, so sizes are tried a unit apart. The least is accepted
    // without a test.
    for (; fontSize > least; fontSize = std::max(fontSize - 1, least)) {
        const Vec2 spare = room / fontSize - Measure(room.x / fontSize, style.lineHeight);
        if (spare.x >= -Slack && spare.y >= -Slack)
            return;
    }
}

TextLayout::Line TextLayout::NextLine(std::size_t first, float maxWidth) const
{
    Line line{first, first, 0};
    std::optional<Line> upToLastBlank;
    for (; line.end < glyphs.size(); ++line.end) {
        const PlacedGlyph& next = glyphs[line.end];
        if (next.glyph->character == '\n')
            break;
        // The copy is made before the blank's advance is added, so the width of a broken line
        // leaves that blank out. A word with no blank before it on its line is not split and may
        // run past maxWidth.
        if (next.glyph->character == ' ')
            upToLastBlank = line;
        else if (upToLastBlank && line.width + next.advance > maxWidth + Slack)
            return *upToLastBlank;
        line.width += next.advance;
    }
    return line;
}

Vec2 TextLayout::Measure(float maxWidth, float lineHeight) const
{
    Vec2 ems(0, 1);
    for (std::size_t first = 0; first < glyphs.size();) {
        const Line line = NextLine(first, maxWidth);
        // The first line is one em high and each further one adds lineHeight: three lines at 1.15
        // make 3.3 ems. Empty text still measures one em.
        ems = {std::max(ems.x, line.width), first == 0 ? ems.y : ems.y + lineHeight};
        first = line.end + 1;
    }
    return ems;
}

} // namespace tide
