// Merges placed and painted shapes into one mesh.
#pragma once

#include "engine/core/Colour.h"
#include "engine/geometry/Shape.h"

namespace tide {

struct Paint {
    Colour colour;
    Colour side; ///< of the faces that a shape marks as sides; for the sea, its colour at the shore
    Material material = Material::Solid;
};

class MeshBuilder {
public:
    void Add(std::shared_ptr<const Shape> shape, const Mat4& placement, const Paint& paint);
    /// Adds a copy of all that `other` holds.
    void Add(const MeshBuilder& other, const Mat4& placement);

    /// Repaints everything so far in one hue, from `dark` to `light` by its present brightness, as for a statue.
    void Wash(const Colour& dark, const Colour& light);

    bool IsEmpty() const { return pieces.empty(); }

    /// A large mesh is cut into chunks by place, so that only those in view are drawn.
    Mesh Build() const;

private:
    struct Piece {
        std::shared_ptr<const Shape> shape;
        Mat4 placement;
        Paint paint;
    };

    std::vector<Piece> pieces;
};

} // namespace tide
