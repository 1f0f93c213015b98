// Lays a grid of hexagons over a rectangle round its object. No scene uses the grid at present.
#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/tools/HexagonTool.h"

#include <map>

namespace tide {

class Element;

struct Lattice {
    Vec3 centre;
};

class BigRangeProxy final : public Component {
public:
    Vec2 area{100, 100}; ///< along x and z
    float edgeLength = 10;
    std::map<HexIndex, Lattice> cells; ///< those whose centre lies in the area

    void Read(const Element& element);
    void OnStart() override;
};

} // namespace tide
