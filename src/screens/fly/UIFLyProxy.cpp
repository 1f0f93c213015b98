/*
 * Moves one pooled icon in two legs, a short burst to a random point around the start and then the
 * flight to the target, shrinking or growing on the way. ClearData ends it by returning the icon
 * to the pool and running the stored action.
 */
#include "screens/fly/UIFLyProxy.h"

#include "engine/animation/Tween.h"
#include "framework/pools/ObjectPool.h"
#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"

#include <utility>

namespace tide {

void UIFLyProxy::SetData(std::string_view iconStr)
{
    Util::SetSprite(&Object().At<Image>("imgIcon"), iconStr);
    Object().SetActive(true);
}

void UIFLyProxy::Spawn(Vec3 start, Vec3 target, float radius, std::function<void()> action, float size, float endSize)
{
    CollectAct = std::move(action);
    SceneObject& icon = Object();
    icon.SetPosition(start);
    icon.SetLocalScale(size);

    const auto angle = static_cast<float>(ToolMgr::RangeWithMax(0, 360));
    const Vec3 burst = ToolMgr::GetRotPos(start + Axis::Up * radius, start, angle, /*yAxis=*/false);
    // Measured from the start and not from the burst point, which differs from icon to icon. A
    // distance of 9 gives 1.5 s, so with the burst the icon lands after 2 s.
    const float flightTime = glm::distance(start, target) / FlightSpeed;
    Tweens::Sequence(icon)
        .Append(Tweens::Move(icon, burst, BurstTime))
        .Append(Tweens::Move(icon, target, flightTime))
        .Join(Tweens::Scale(icon, endSize, flightTime))
        .OnComplete([this] { ClearData(); });
}

void UIFLyProxy::ClearData()
{
    // Recycled first: the action may start another flight, and a fault in it must not leave the icon on screen.
    const auto action = std::exchange(CollectAct, nullptr);
    ObjectPool::Instance().Recycle(Object(), /*isResetParent=*/false);
    if (action)
        action();
}

} // namespace tide
