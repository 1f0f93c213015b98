// Turns marked-up text into placed glyphs: colours, line breaks, shrinking to fit and alignment.
#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tide {

class Glyph;

struct TextStyle {
    float fontSize = 28;      // canvas units to the em
    float minFontSize = 12;   // text too large for its box shrinks, but no further than this
    float lineHeight = 1.15f; // ems
    Vec2 align{0.5f};         // (0, 0) is the bottom left of the box
    bool wraps = false;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vec2 pen{0};                  // on the baseline, from the bottom left corner of the whole block
    float advance = 0;            // ems to the next glyph, with their kerning
    std::optional<Colour> colour; // from a <color> tag
    bool bold = false;
};

class TextLayout {
public:
    /// Either side of `room` may be infinite. Unknown tags are shown as they stand.
    void Arrange(std::string_view markup, const TextStyle& style, Vec2 room);

    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};       // of the whole block
    float fontSize = 0; // after shrinking

private:
    /// Glyphs [first, end), and their width in ems. The glyph at `end` is the blank or line feed that was broken at.
    struct Line {
        std::size_t first, end;
        float width;
    };

    void Read(std::string_view markup);
    void ChooseFontSize(const TextStyle& style, Vec2 room);
    Line NextLine(std::size_t first, float maxWidth) const;
    /// The size of the block in ems, for lines no longer than maxWidth where that can be helped.
    Vec2 Measure(float maxWidth, float lineHeight) const;
};

} // namespace tide
