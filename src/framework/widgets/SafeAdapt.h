// Shrinks or moves its element on screens of one shape: tablets, or tall phones with a notch.
#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Element;

class SafeAdapt final : public Component {
public:
    enum class Device { Phone, PhoneX, Ipad };

    /// By the screen's width over its height.
    static Device Classify(float aspect);

    void Read(const Element& element);
    void OnCreate() override;
    void OnDestroy() override;
    /// Also runs on `HideMissionGuide`. A move is added to the present position each time.
    void Fix();

    Device AdaptDevice = Device::Ipad;
    float AdaptMoveY = -88; ///< canvas units
    float scale = 0.75f;
    bool isScale = true;
    bool isOnlyScale = true;

private:
    void Move();

    Device device = Device::Phone;
};

} // namespace tide
