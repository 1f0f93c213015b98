// The game's one typeface. Glyphs are drawn from distance fields, so that one picture serves every size and outline.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/ui/Box.h"
#include "engine/ui/Picture.h"

#include <memory>
#include <unordered_map>

namespace tide {

/// Lengths are in ems. A texel holds one half on the glyph's edge, rising to one at Reach inside it.
class Glyph final : public Picture {
public:
    static constexpr int TexelsPerEm = 56;
    static constexpr int ReachTexels = 13;
    static constexpr float Reach = float(ReachTexels) / TexelsPerEm;

    Texels Load() const override;

    char32_t character = 0;
    unsigned index = 0; // in the font file
    float advance = 0;
    Box ink;             // the outline's extent, from the pen; empty for a blank
    Box field;           // what the picture covers, from the pen; empty for a blank
    float inkOffset = 0; // how far right of where the face sets it the outline is drawn
};

class Font : public Singleton<Font> {
public:
    /// Ems from the baseline to the top of a capital.
    static constexpr float CapHeight = 0.7f;

    Font();
    ~Font();

    const Glyph& Find(char32_t character);
    /// Ems to add between the two.
    float Kerning(const Glyph& left, const Glyph& right) const;
    Texels DrawField(const Glyph& glyph) const;

private:
    struct Face;

    /// Gives a figure the side bearings of the face's zero, keeping its ink.
    void SetEvenly(Glyph& figure) const;

    std::unique_ptr<Face> face;
    float figureBearing = 0; // ems either side of a figure's ink
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace tide
