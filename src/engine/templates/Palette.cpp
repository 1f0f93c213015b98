/*
 * Keeps the palettes of palettes.xml by name and works out colours from them. The Palettes
 * constructor reads the file and then copies the entries of "common" into the others, so a lookup
 * needs one map only. Paint reads a # colour directly, follows a name to its value, and takes
 * functions such as mix apart, painting their colour arguments the same way.
 */
#include "engine/templates/Palette.h"

#include "engine/core/Assets.h"
#include "engine/core/Singleton.h"
#include "engine/templates/Source.h"
#include "engine/templates/Words.h"

namespace tide {

class Palettes : public Singleton<Palettes> {
public:
    Palettes()
    {
        // Made before anything is read, so that Default has a palette to return even without the
        // file.
        Palette& common = byName["common"];
        fallback = &common;
        if (!Assets::Locate("palettes.xml"))
            return;

        for (const SourceNode& node : SourceFile::Load("palettes").root.children) {
            Palette& palette = byName[std::string(node.Require("name"))];
            for (const auto& [name, value] : node.attributes) {
                // Two nodes with the same name fill one palette, and this refuses a value that
                // both give.
                if (name != "name" && !palette.values.emplace(name, value).second)
                    node.Fail(name + " is named twice");
            }
            if (fallback == &common)
                fallback = &palette;
        }
        // This waits for the whole file, as "common" may come last. insert skips names already
        // there, so a palette's own value wins.
        for (auto& [name, palette] : byName) {
            if (&palette != &common)
                palette.values.insert(common.values.begin(), common.values.end());
        }
    }

    std::map<std::string, Palette, std::less<>> byName;
    const Palette* fallback = nullptr;
};

const Palette* Palette::Find(std::string_view name)
{
    const auto& byName = Palettes::Instance().byName;
    const auto found = byName.find(name);
    return found != byName.end() ? &found->second : nullptr;
}

const Palette& Palette::Default()
{
    return *Palettes::Instance().fallback;
}

const std::string* Palette::Value(std::string_view name) const
{
    const auto found = values.find(name);
    return found != values.end() ? &found->second : nullptr;
}

std::optional<Colour> Palette::Paint(std::string_view text, int depth) const
{
    constexpr int DeepestNesting = 16;              // beyond it, names must be going round in a circle
    constexpr Colour Shade = Colour::Hex(0x2A2466); // cool and never black, like the shadows
    constexpr double DefaultDarkening = 0.22, DefaultLightening = 0.3;

    if (text.starts_with('#'))
        return Colour::Parse(text);
    if (depth > DeepestNesting)
        return std::nullopt;
    const std::size_t bracket = text.find('(');
    if (bracket == text.npos || !text.ends_with(')')) {
        const std::string* value = Value(text);
        return value ? Paint(*value, depth + 1) : std::nullopt;
    }

    const std::string_view function = text.substr(0, bracket);
    // In mix(ink, dark(sea), 0.3) this is what lies between the outer brackets. Each Take below
    // cuts off the next argument, so their order matters, and brackets keep dark(sea) whole.
    std::string_view arguments = text.substr(bracket + 1, text.size() - bracket - 2);
    const auto colour = Paint(Words::Take(arguments, ","), depth + 1);
    std::optional<Colour> other;
    std::optional<double> share;
    if (function == "mix") {
        other = Paint(Words::Take(arguments, ","), depth + 1);
    } else if (function == "dark") {
        other = Shade;
        share = DefaultDarkening;
    } else if (function == "light") {
        other = Colour{};
        share = DefaultLightening;
    }
    // A given share replaces the default: dark(sea) uses 0.22, dark(sea, 0.5) uses 0.5. mix and
    // alpha have no default and yield nothing without one.
    if (const std::string_view word = Words::Take(arguments, ","); !word.empty())
        share = Words::Number(word);

    if (colour && share && function == "alpha")
        return colour->WithAlpha(static_cast<float>(*share));
    if (colour && share && other)
        return Mix(*colour, *other, static_cast<float>(*share));
    return std::nullopt;
}

} // namespace tide
