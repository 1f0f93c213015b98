// Boots the integration kit: log, play-time counter, analytics, and the consent step that starts the ads layer.
#pragma once

#include "engine/scene/Component.h"
#include "monetisation/kit/JqLog.h"

namespace tide {

class Element;
class Label;

class JqKestraneBehaviour final : public Component {
public:
    void Read(const Element& element);
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

private:
    JqLogLevel logLevel = JqLogLevel::Debug;
    bool paused = false;
    Label* fpsText = nullptr; ///< only with the setting enableFPS
    float curTime = 0;        ///< seconds since it was written
};

} // namespace tide
