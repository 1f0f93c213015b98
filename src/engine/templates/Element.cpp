/*
 * Reads typed values out of the text attributes of a tag and reports bad ones with the place they
 * came from. The readers reach an attribute through Find, which marks it as read; CheckAllRead
 * relies on those marks, so it must run after the last reader. Number readers pass through
 * ForEachNumber, and those of a fixed size through ReadFloats. Fail never returns, so the code
 * after a check can count on the value.
 */
#include "engine/templates/Element.h"

#include "engine/core/Log.h"
#include "engine/templates/Palette.h"
#include "engine/templates/Words.h"

#include <algorithm>

namespace tide {
namespace {

constexpr std::string_view NumberSeparators = " ,;\t\r\n";

template <class Consumer>
void ForEachNumber(const Element& element, std::string_view name, Consumer&& consume)
{
    std::string_view rest = element.Text(name);
    for (auto word = Words::Take(rest, NumberSeparators); !word.empty(); word = Words::Take(rest, NumberSeparators)) {
        const auto number = Words::Number(word);
        if (!number)
            element.Fail(fmt::format("{}: \"{}\" is not a number", name, word));
        consume(static_cast<float>(*number));
    }
}

} // namespace

// Even Has marks the attribute, so a name that is only asked after counts as used. The text is not
// tested for being empty here: the expansion drops empty attributes from the elements it hands
// out.
const std::string* Element::Find(std::string_view name) const
{
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) {
            attribute.read = true;
            return &attribute.value;
        }
    }
    return nullptr;
}

const std::string& Element::Text(std::string_view name) const
{
    const std::string* value = Find(name);
    if (!value)
        Fail(fmt::format("{} is missing", name));
    return *value;
}

std::string Element::Text(std::string_view name, std::string_view fallback) const
{
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

int Element::ReadFloats(std::string_view name, float* values, int most) const
{
    // Goes on counting past the end without storing, so that too many numbers fail instead of
    // overrunning the array. With room for 3, "2" gives 2 2 2, while "1 2" fails.
    int count = 0;
    ForEachNumber(*this, name, [&](float number) {
        if (count < most)
            values[count] = number;
        ++count;
    });
    if (count != 1 && count != most)
        Fail(fmt::format("{} takes {} number(s), not \"{}\"", name, most, Text(name)));
    std::fill(values + count, values + most, values[0]);
    return count;
}

float Element::Float(std::string_view name) const
{
    float value = 0;
    ReadFloats(name, &value, 1);
    return value;
}

int Element::Int(std::string_view name) const
{
    // The limit keeps the cast within the range of an int. Not-a-number fails too, as it differs
    // from its own floor.
    const float value = Float(name);
    if (value != std::floor(value) || std::abs(value) > 1e9f)
        Fail(fmt::format("{} takes a whole number, not \"{}\"", name, Text(name)));
    return static_cast<int>(value);
}

bool Element::Bool(std::string_view name, bool fallback) const
{
    // The words for true stand at the odd places: "true" is 1 and "1" is 3.
    return Has(name) ? IndexIn(name, {"false", "true", "0", "1"}) % 2 == 1 : fallback;
}

std::vector<float> Element::Floats(std::string_view name) const
{
    std::vector<float> values;
    if (Has(name))
        ForEachNumber(*this, name, [&](float number) { values.push_back(number); });
    return values;
}

Vec2 Element::Vector2(std::string_view name) const
{
    float values[2] = {};
    ReadFloats(name, values, 2);
    return {values[0], values[1]};
}

Vec3 Element::Vector3(std::string_view name) const
{
    float values[3] = {};
    ReadFloats(name, values, 3);
    return {values[0], values[1], values[2]};
}

std::vector<Colour> Element::Paints(std::string_view name) const
{
    std::vector<Colour> colours;
    if (Has(name)) {
        for (const std::string_view word : Words::Split(Text(name)))
            colours.push_back(ParsePaint(word));
    }
    return colours;
}

Colour Element::ParsePaint(std::string_view text) const
{
    const auto colour = palette->Paint(text);
    if (!colour)
        Fail(fmt::format("\"{}\" is not a colour", text));
    return *colour;
}

int Element::IndexIn(std::string_view name, std::initializer_list<std::string_view> words) const
{
    const auto found = std::ranges::find(words, Text(name));
    if (found != words.end())
        return static_cast<int>(found - words.begin());
    std::string choices;
    for (const std::string_view word : words)
        choices.append(" ").append(word);
    Fail(fmt::format("{} is \"{}\" but must be one of:{}", name, Text(name), choices));
}

Quat Element::Rotation() const
{
    if (!Has("rot"))
        return {};
    float angles[3] = {};
    // ReadFloats has copied a single number to all three angles, so only its count tells a yaw
    // apart: "90" becomes 0 90 0, not 90 90 90.
    const bool yawOnly = ReadFloats("rot", angles, 3) == 1;
    return Euler(yawOnly ? Vec3(0, angles[0], 0) : Vec3(angles[0], angles[1], angles[2]));
}

Mat4 Element::Placement() const
{
    return Compose(Vector3("at", Vec3(0)), Rotation(), Vector3("scale", Vec3(1)));
}

std::vector<Mat4> Element::Mirrors() const
{
    // Each word stands for a set of axes, one bit each; there is an image for every subset.
    const int axes = Choice("mirror", {"none", "x", "y", "xy", "z", "xz"}, 0);
    // Bit 0 is x, bit 1 is y and bit 2 is z, so the order of the words above matters. For "xz",
    // axes is 5, and of 0 to 5 only 0, 1, 4 and 5 have no bit outside it: four images, the
    // unflipped one first.
    std::vector<Mat4> mirrors;
    for (int flipped = 0; flipped <= axes; ++flipped) {
        if ((flipped & axes) != flipped)
            continue;
        Mat4& mirror = mirrors.emplace_back(1);
        for (int axis = 0; axis < 3; ++axis)
            mirror[axis][axis] = flipped >> axis & 1 ? -1 : 1;
    }
    return mirrors;
}

void Element::Fail(std::string_view problem) const
{
    tide::Fail("{}:{}: <{}>: {}", file, line, tag, problem);
}

void Element::CheckAllRead() const
{
    for (const Attribute& attribute : attributes) {
        if (!attribute.read)
            Fail(fmt::format("the attribute {} means nothing here", attribute.name));
    }
    for (const Element& child : children)
        child.CheckAllRead();
}

} // namespace tide
