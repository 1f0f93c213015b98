// Named colours and values from palettes.xml, so that one template serves every world.
#pragma once

#include "engine/core/Colour.h"

#include <map>
#include <string>

namespace tide {

class Palette {
public:
    /// The palette of that name, which also holds everything of "common"; null when there is none.
    static const Palette* Find(std::string_view name);
    /// The first palette of the file that is not "common", for templates that name none.
    static const Palette& Default();

    const std::string* Value(std::string_view name) const;
    /// Reads a colour as Element::Paint describes it.
    std::optional<Colour> Paint(std::string_view text) const { return Paint(text, 0); }

private:
    friend class Palettes;
    std::optional<Colour> Paint(std::string_view text, int depth) const;

    std::map<std::string, std::string, std::less<>> values;
};

} // namespace tide
