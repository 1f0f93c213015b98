// Bends a machine arm so that it ends at its wrist. Clips then only have to say where the wrist goes.
#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Sits on the shoulder, whose children are "wrist" and "upperArm/forearm". Both links are equally long and point along
/// their z; the wrist moves in the shoulder's y-z plane.
class ArmJoints final : public Component {
public:
    static constexpr Phase UpdatePhase = Phase::Late; // after the clips have moved the wrist

    void OnCreate() override;
    void OnShow() override { OnUpdate(); }
    void OnUpdate() override;

private:
    SceneObject* upperArm = nullptr;
    SceneObject* forearm = nullptr;
    const SceneObject* wrist = nullptr;
};

} // namespace tide
