// The name of a class as text, for windows and scene objects that are named after theirs.
#pragma once

#include <string_view>

namespace tide {

/// Without its namespaces: `ClassNameOf<tide::ShopWindow>()` is "ShopWindow".
template <class T>
constexpr std::string_view ClassNameOf()
{
    std::string_view name = __PRETTY_FUNCTION__; // "... [with T = tide::ShopWindow; ...]"
    name.remove_prefix(name.find("T = "));
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.find_last_of(": ") + 1);
}

} // namespace tide
