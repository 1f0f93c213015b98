/*
 * Converts colours from hex text and into packed bytes.
 */
#include "engine/core/Colour.h"

#include "engine/core/Math.h"

#include <charconv>

namespace tide {

std::optional<Colour> Colour::Parse(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so ending early means malformed
    // text.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8).WithAlpha(float(value & 255) / 255);
}

std::uint32_t Colour::Packed() const
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than lround for every vertex
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f); };
    // Opaque red packs to 0xFF0000FF.
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

} // namespace tide
