// The `$name` and `{arithmetic}` inside a template's attributes.
#pragma once

#include "engine/core/Random.h"

#include <string>
#include <vector>

namespace tide {

class Palette;

/// The names that an attribute can use: its own, then those of the scopes around it, then the palette's.
struct Scope {
    const Scope* outer = nullptr;
    const Palette* palette = nullptr;
    std::vector<std::pair<std::string_view, std::string>> values;

    Scope Inner() const { return {this, palette}; }
    const std::string* Find(std::string_view name) const;
};

/// Both throw an Error that says what is wrong but not where.
std::string Substitute(std::string_view text, const Scope& scope, RandomStream& chance);
bool IsTrue(std::string_view expression, const Scope& scope, RandomStream& chance);

} // namespace tide
