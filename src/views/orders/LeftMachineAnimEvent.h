// Turns the crane's animation events, taking hold of a container and letting it go, into messages.
#pragma once

#include "engine/scene/Component.h"
#include "framework/bus/Send.h"

namespace tide {

class LeftMachineAnimEvent final : public Component {
public:
    void OnAnimationEvent(std::string_view name) override
    {
        if (name == "OnGrab")
            Send::SendMsg(SendType::OnOrderLeftGrab);
        else if (name == "OnDisGrab")
            Send::SendMsg(SendType::OnOrderLeftDisGrab);
    }
};

} // namespace tide
