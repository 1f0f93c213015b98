// One tag of a template after expansion: plain attributes, children, and where it was written.
#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

class Palette;

/// An empty attribute counts as missing. The readers without a fallback insist on the attribute, and every reader
/// reports a malformed value with the file and line. An attribute that no one has read by the end of the build is
/// reported too, which catches misspellings. Elements live only during the build: keep none.
class Element {
public:
    struct Attribute {
        std::string_view name;
        std::string value;
        mutable bool read = false;
    };

    std::string_view tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string_view file;
    int line = 0;
    const Palette* palette = nullptr;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    const std::string& Text(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback) const;
    float Float(std::string_view name) const;
    float Float(std::string_view name, float fallback) const { return Has(name) ? Float(name) : fallback; }
    int Int(std::string_view name) const;
    int Int(std::string_view name, int fallback) const { return Has(name) ? Int(name) : fallback; }
    /// "true", "false", "1" or "0".
    bool Bool(std::string_view name, bool fallback = false) const;
    /// Any count of numbers, apart by blanks, commas or semicolons; none when the attribute is missing.
    std::vector<float> Floats(std::string_view name) const;
    /// A single number stands for all axes.
    Vec2 Vector2(std::string_view name) const;
    Vec2 Vector2(std::string_view name, Vec2 fallback) const { return Has(name) ? Vector2(name) : fallback; }
    Vec3 Vector3(std::string_view name) const;
    Vec3 Vector3(std::string_view name, Vec3 fallback) const { return Has(name) ? Vector3(name) : fallback; }
    /// "#RRGGBB", "#RRGGBBAA", a name of the palette, or mix(a,b,t), dark(a[,t]), light(a[,t]), alpha(a,t).
    Colour Paint(std::string_view name) const { return ParsePaint(Text(name)); }
    Colour Paint(std::string_view name, Colour fallback) const { return Has(name) ? Paint(name) : fallback; }
    /// Colours apart by blanks; none when the attribute is missing.
    std::vector<Colour> Paints(std::string_view name) const;
    Colour ParsePaint(std::string_view text) const;

    /// The enumerator whose value is the place of the attribute's word in `words`.
    template <class Enum>
    Enum Choice(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) const
    {
        return Has(name) ? static_cast<Enum>(IndexIn(name, words)) : fallback;
    }

    /// The matrix of the attributes at, rot (Euler angles, or a single yaw) and scale.
    Mat4 Placement() const;
    Quat Rotation() const;
    /// The identity, followed by the reflections that the attribute mirror asks for.
    std::vector<Mat4> Mirrors() const;

    /// Throws an Error that names the file, the line and the tag.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails on the first attribute here or below that was never read.
    void CheckAllRead() const;

private:
    const std::string* Find(std::string_view name) const;
    int IndexIn(std::string_view name, std::initializer_list<std::string_view> words) const;
    /// Reads up to `most` numbers and returns how many there were.
    int ReadFloats(std::string_view name, float* values, int most) const;
};

} // namespace tide
