// Gives a short-lived effect object back to the object pool.
#pragma once

#include "engine/scene/SceneObject.h"

namespace tide {

class RecycleProxy : public Component {
public:
    /// Takes an effect from the pool for `stayTime` seconds.
    static SceneObject& Spawn(std::string_view folder, std::string_view name, float stayTime);

    /// Shows the object, and recycles it after `stayTime` seconds.
    void work(float stayTime = 1.5f);
    void OnUpdate() override;

private:
    float curTime = 0;
    float waitTime = 0;
    bool canUse = false;
};

} // namespace tide
