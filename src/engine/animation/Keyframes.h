// A value of up to four numbers that changes over time, written as "0:0, 0.5:40 outBack, 2:0".
#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

#include <vector>

namespace tide {

class Element;

struct Keyframe {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::Linear; // of the way to this key
};

struct Keyframes {
    enum class Value {
        Number, // in x
        Vector, // three numbers in x, y and z
        Factor, // like Vector, but one number stands for all three
        Colour, // red, green and blue, with 1 in w
    };

    /// The keys of an attribute; none when it is missing. `ease` is for those that name none.
    static Keyframes Read(const Element& element, std::string_view attribute, Value kind, Ease ease);

    /// The first and last key hold beyond the ends; with no keys at all the value is `fallback`.
    Vec4 At(float time, Vec4 fallback = Vec4(0)) const;

    std::vector<Keyframe> keys;
};

} // namespace tide
