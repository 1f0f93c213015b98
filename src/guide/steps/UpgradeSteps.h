// The guide's three purchases. Each level is free, and the first row of its area's upgrade window.
#pragma once

#include "guide/steps/GuideStep.h"

namespace tide {

/// Ends when the upgrade window has been opened and is gone again, whether or not the level was bought.
class GuideUpgradeStep : public GuideStep {
public:
    void Update() override;

protected:
    explicit GuideUpgradeStep(LVProfitType level) : level(level) {}

    /// Shows the hand, and lets the player tap the building that it points at.
    static void InviteTap();

private:
    const LVProfitType level;
    bool windowWasOpen = false;
};

/// The collector's speed, at the pier.
class GuideLVUp final : public GuideUpgradeStep {
public:
    GuideLVUp() : GuideUpgradeStep(LVProfitType::GarbageCollectorSpeed) {}
    void Start() override;
};

/// A look round the factory, then the workers' speed.
class GuideLVUp_2 final : public GuideUpgradeStep {
public:
    GuideLVUp_2() : GuideUpgradeStep(LVProfitType::WorkerDealSpeed) {}
    void Start() override;

private:
    static void ShowFloor();
    static void PointAtFactory();
};

/// The price of a brick, at the office.
class GuideLVUp_3 final : public GuideUpgradeStep {
public:
    GuideLVUp_3() : GuideUpgradeStep(LVProfitType::AddIncome) {}
    void Start() override;
};

} // namespace tide
