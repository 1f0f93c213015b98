// A box fixed to an object: what colliders and obstacles have in common.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tide {

class Element;

class Volume : public Component {
public:
    Vec3 centre{0}, size{1}; // in the object's space

    /// Half the size of the smallest box along the world's axes that holds this one.
    Vec3 WorldReach() const;
    Vec3 WorldCentre() const;

    void Read(const Element& element);
};

} // namespace tide
