// What sprites and glyphs have in common: texels that the renderer asks for the first time it draws them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tide {

struct Texels {
    static constexpr int Channels = 4;

    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // top row first, colour multiplied by alpha
};

class Picture {
public:
    virtual ~Picture() = default;

    /// Decodes or draws the picture anew. Empty if that fails.
    virtual Texels Load() const = 0;

    /// The same for equal pictures, also after the game has been torn down and started again.
    std::size_t key = 0;
};

} // namespace tide
