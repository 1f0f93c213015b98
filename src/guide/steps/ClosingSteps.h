// The guide's last two hints: the order dock, and the farewell.
#pragma once

#include "guide/steps/GuideStep.h"

namespace tide {

class GuideOrder final : public GuideStep {
public:
    void Start() override;
};

class GuideOver final : public GuideStep {
public:
    void Start() override { Say(GuideHint::Farewell, Finish); }
    void End() override;
};

} // namespace tide
