// Celebrates a finished group of the mission panel. Every way out of it pays the group's reward.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class FreeDiamondsWindow final : public BaseWindowWrapper<FreeDiamondsWindow> {
    void InitCtrl() override;

    void Collect(int times);

    SceneObject* btnAD = nullptr;
};

} // namespace tide
