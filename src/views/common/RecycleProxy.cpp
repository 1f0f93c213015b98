/*
 * Spawn takes an object from the pool and starts a timer component on it, whose OnUpdate gives the
 * object back when the time is up.
 */
#include "views/common/RecycleProxy.h"

#include "engine/core/Time.h"
#include "framework/pools/ObjectPool.h"

namespace tide {

SceneObject& RecycleProxy::Spawn(std::string_view folder, std::string_view name, float stayTime)
{
    SceneObject& effect = ObjectPool::Instance().Get(folder, name, false);
    // A reused object may still carry the component, so work resets its whole state.
    effect.GetOrAdd<RecycleProxy>().work(stayTime);
    return effect;
}

void RecycleProxy::work(float stayTime)
{
    canUse = true;
    waitTime = stayTime;
    curTime = 0;
    Object().SetActive(true);
}

void RecycleProxy::OnUpdate()
{
    if (!canUse)
        return;
    curTime += Time::Delta();
    if (curTime >= waitTime) {
        canUse = false;
        ObjectPool::Instance().Recycle(Object(), false);
    }
}

} // namespace tide
