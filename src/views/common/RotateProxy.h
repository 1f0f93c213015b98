// Turns its object without end: rotors, and the wheels of the lift area.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"

namespace tide {

class RotateProxy final : public Component {
public:
    Vec3 speed; ///< degrees per second about each local axis

    void Read(const Element& element) { speed = element.Vector3("speed", speed); }

    void OnUpdate() override
    {
        if (speed != Vec3(0))
            Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * Euler(speed * Time::Delta())));
    }
};

} // namespace tide
