// Pulses its object's size.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"

namespace tide {

class ScaleProxy final : public Component {
public:
    float minScale = 1;
    float maxScale = 1;
    float speed = 1; ///< swings from one size to the other per second

    void Read(const Element& element)
    {
        minScale = element.Float("minScale", minScale);
        maxScale = element.Float("maxScale", maxScale);
        speed = element.Float("speed", speed);
    }

    void OnUpdate() override
    {
        phase = std::fmod(phase + speed * Time::Delta(), 2.f);
        Object().SetLocalScale(Lerp(maxScale, minScale, std::abs(phase - 1)));
    }

private:
    float phase = 0;
};

} // namespace tide
