// The guide's steps at the waterside: the garbage drifts in, is fished out, and is driven to the factory.
#pragma once

#include "guide/steps/GuideStep.h"

namespace tide {

class SeaGarbageCollectInfo;

/// The welcome. Then the first collector is built, and the camera follows the garbage in from the sea.
class GuideShipAndCorp final : public GuideStep {
public:
    void Start() override;
    void Update() override;

private:
    bool focused = false;
    float FocusTimer = 0;
};

/// The player hurries the collector along until it is full.
class GuideCollect final : public GuideStep {
public:
    void Start() override;
    void Update() override;

private:
    void Hurry();

    SeaGarbageCollectInfo* collector = nullptr;
    float timer = 0;
};

/// The first truck, followed until it has tipped its load and is back on its loop.
class GuideCar final : public GuideStep {
public:
    void Start() override;
    void Update() override;

private:
    void SendTruck();

    bool following = false;
    float StartCheckTime = 0;
};

} // namespace tide
