// One flying currency icon: it bursts out of a point, flies to its target and goes back to the pool.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace tide {

class UIFLyProxy final : public Component {
public:
    static constexpr float BurstTime = 0.5f; // seconds
    static constexpr float FlightSpeed = 6;  // units a second; the screen is 10 tall

    /// A sprite of the atlas "UI".
    void SetData(std::string_view iconStr);
    /// Icons that share a start and a target arrive together, wherever they burst to. `action` runs on arrival.
    void Spawn(Vec3 start, Vec3 target, float radius, std::function<void()> action, float size, float endSize);

private:
    void ClearData();

    std::function<void()> CollectAct;
};

} // namespace tide
