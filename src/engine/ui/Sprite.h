// The pictures below Atlas/. Finding one reads only its size; its texels stay on disk until it is drawn.
#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/Picture.h"

#include <string>
#include <string_view>

namespace tide {

class Sprite final : public Picture {
public:
    /// The sprite at a path such as "UI/diamond_11" (a leading "Atlas/" is allowed), or null. It lives for the run.
    static const Sprite* Find(std::string_view path);

    Texels Load() const override;

    std::string name; // the path below Atlas/
    Vec2 size{0};     // canvas units
    Margins borders;  // the edges that nine-slicing does not stretch; all zero for a simple sprite
};

} // namespace tide
