// A spline as part of the scene. It lies in world space, wherever its object stands.
#pragma once

#include "engine/animation/RoundedRoute.h"
#include "engine/scene/Component.h"

namespace tide {

class SplinePath final : public Component {
public:
    Spline spline;

    void Read(const Element& element) { spline = ReadRoute(element); }
};

} // namespace tide
