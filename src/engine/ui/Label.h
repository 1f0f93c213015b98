// Text in its object's rectangle. It may hold <b>, <color=#RRGGBB> and <color=green>.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <limits>
#include <string>

namespace tide {

class Label final : public Graphic {
public:
    static constexpr float AnyWidth = std::numeric_limits<float>::infinity();

    /// With its markup.
    const std::string& Text() const { return text; }
    /// Costs one comparison when the text is the same.
    void SetText(std::string_view markup);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& wanted);

    /// Makes those sides of the rectangle follow the text. Text wider than `maxWidth` wraps or shrinks.
    void FitToText(bool width, bool height, float maxWidth = AnyWidth);

    /// The glyphs as they would be drawn now.
    const TextLayout& Arranged();

    void Draw(const Brush& brush) override;
    bool DrawsNothing() const override { return text.empty() || colour.a <= 0; }

private:
    void Changed();

    std::string text;
    TextStyle style;
    bool fitsWidth = false, fitsHeight = false;
    float widthLimit = 0;

    TextLayout layout;
    std::optional<Vec2> arrangedFor; // the room that `layout` was made for
};

} // namespace tide
