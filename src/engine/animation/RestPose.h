// The pose that an object has when nothing animates it, and the offsets that motion lays over it.
#pragma once

#include "engine/scene/SceneObject.h"

namespace tide {

class RestPose {
public:
    explicit RestPose(const SceneObject& object)
        : position(object.LocalPosition()), placed(position), rotation(object.LocalRotation()),
          scale(object.LocalScale())
    {
    }

    /// When something else has moved the object since the last call (an anchor, say), the pose moves along.
    void Move(SceneObject& object, Vec3 offset)
    {
        position += object.LocalPosition() - placed;
        placed = position + offset;
        object.SetLocalPosition(placed);
    }
    void Turn(SceneObject& object, Vec3 degrees) const { object.SetLocalRotation(rotation * Euler(degrees)); }
    /// A growth of zero is the pose's own scale.
    void Grow(SceneObject& object, Vec3 growth) const { object.SetLocalScale(scale * (1.f + growth)); }

private:
    Vec3 position, placed;
    Quat rotation;
    Vec3 scale;
};

} // namespace tide
