// The three images by which any cell shows a card: a plate and a backdrop in its rarity's colours, and the portrait.
#pragma once

#include <string_view>

namespace tide {

class Image;
class SceneObject;
struct RefManagerCard;

struct CardFace {
    /// The plate is the cell's child "bg", and the portrait the backdrop's child "Icon".
    CardFace(const SceneObject& cell, std::string_view backdropPath);

    void Show(const RefManagerCard& card) const;
    /// A pile of cash in the portrait's place.
    void ShowCash() const;

    Image& plate;
    Image& backdrop;
    Image& portrait;
};

} // namespace tide
