// Makes the label on its object count to a number.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace tide {

class Label;

class AnimText final : public Component {
public:
    /// A small step, and the first target since the label was shown, are written at once.
    void SetTarget(int value);

    void OnUpdate() override;
    void OnHide() override;

    std::string headStr;
    int skipNumLimit = 3;
    float animTime = 0.5f; ///< seconds

private:
    void Show(int value);

    Label* label = nullptr;
    std::optional<int> target;
    int from = 0;
    int shown = 0;
    float elapsed = 0;
};

} // namespace tide
