/*
 * Solves the arm as a triangle of two equal links, anew from the wrist's position at each update.
 */
#include "views/floors/ArmJoints.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace tide {

void ArmJoints::OnCreate()
{
    upperArm = &Object().At("upperArm");
    forearm = &upperArm->At("forearm");
    wrist = &Object().At("wrist");
}

void ArmJoints::OnUpdate()
{
    const Vec3 goal = wrist->LocalPosition();
    const float fullReach = 2 * forearm->LocalPosition().z;
    const float elevation = glm::degrees(std::atan2(goal.y, goal.z));
    // With links of 1 and the wrist 1 away, acos(1/2) bends the upper arm by 60 degrees and the
    // forearm back by 120. The clamp leaves an arm straight when the wrist is out of reach.
    const float bend = glm::degrees(std::acos(Clamp01(glm::length(goal) / fullReach)));
    upperArm->SetLocalRotation(AngleAxis(-elevation - bend, Axis::Right));
    forearm->SetLocalRotation(AngleAxis(2 * bend, Axis::Right));
}

} // namespace tide
