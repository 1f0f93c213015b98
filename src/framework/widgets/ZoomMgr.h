// The scale punch: an object grows to a middle scale and then settles, one punch at a time.
#pragma once

#include "engine/core/Singleton.h"

namespace tide {

class SceneObject;

class ZoomMgr : public Singleton<ZoomMgr> {
public:
    /// Grows for two thirds of `time` seconds and settles for the rest. It replaces a punch that the object is in.
    static void Zoom(SceneObject& object, float time, float startScale, float middleScale, float overScale);
};

} // namespace tide
