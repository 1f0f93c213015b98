/*
 * Parses the keys of an attribute into times, values and eases, and blends between them. Every
 * kind of value ends up in a Vec4, so At needs no knowledge of the kind. Read refuses keys that
 * run backwards in time, and At depends on that order.
 */
#include "engine/animation/Keyframes.h"

#include "engine/templates/Element.h"
#include "engine/templates/Words.h"

#include <fmt/core.h>

namespace tide {
namespace {

Keyframe ReadKey(const Element& element, std::string_view text, Keyframes::Value kind, Ease ease)
{
    using Value = Keyframes::Value;
    const auto number = [&](std::string_view word) {
        const std::optional<double> value = Words::Number(word);
        if (!value)
            element.Fail(fmt::format("\"{}\" in the key \"{}\" is not a number", word, text));
        return float(*value);
    };

    Keyframe key{.ease = ease};
    std::string_view rest = text;
    if (text.find(':') != text.npos) {
        key.time = number(Words::Take(rest, ":"));
        rest = text.substr(text.find(':') + 1);
    }
    std::vector<std::string_view> words = Words::Split(rest);
    // Only the last of several words can be an ease, so a lone word is always the value. For a
    // number, "0.5:40 outBack" gives time 0.5, value (40, 0, 0, 0) and OutBack. A last word that
    // is no known ease stays in the list and counts as a value.
    if (const std::optional<Ease> named = words.size() > 1 ? EaseNamed(words.back()) : std::nullopt) {
        key.ease = *named;
        words.pop_back();
    }

    if (words.size() == 3 && (kind == Value::Vector || kind == Value::Factor)) {
        key.value = {number(words[0]), number(words[1]), number(words[2]), 0};
    } else if (words.size() != 1 || kind == Value::Vector) {
        element.Fail(fmt::format("the key \"{}\" has the wrong count of values, or an unknown ease", text));
    } else if (kind == Value::Colour) {
        const Colour colour = element.ParsePaint(words[0]);
        key.value = {colour.r, colour.g, colour.b, 1};
    } else {
        // A single 2 becomes (2, 2, 2, 0) as a factor, but (2, 0, 0, 0) as a number.
        key.value = number(words[0]) * (kind == Value::Factor ? Vec4(1, 1, 1, 0) : Vec4(1, 0, 0, 0));
    }
    return key;
}

} // namespace

Keyframes Keyframes::Read(const Element& element, std::string_view attribute, Value kind, Ease ease)
{
    Keyframes read;
    if (!element.Has(attribute))
        return read;
    for (const std::string_view text : Words::Split(element.Text(attribute), ",;")) {
        const Keyframe key = ReadKey(element, text, kind, ease);
        // Equal times are allowed and make a jump: with "0:0, 1:5, 1:8" the value nears 5 and is 8
        // from time 1 on.
        if (!read.keys.empty() && key.time < read.keys.back().time)
            element.Fail(fmt::format("the key \"{}\" is earlier than the one before it", text));
        read.keys.push_back(key);
    }
    return read;
}

Vec4 Keyframes::At(float time, Vec4 fallback) const
{
    if (keys.empty())
        return fallback;
    if (time < keys.front().time)
        return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& from = keys[i - 1];
        const Keyframe& to = keys[i];
        // Here from.time <= time < to.time, so the divisor is above zero even when other keys
        // share a time.
        if (time < to.time)
            return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
}

} // namespace tide
