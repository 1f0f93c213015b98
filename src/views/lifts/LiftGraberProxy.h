// One claw of a lift. Its animation calls it to pick a piece up, to throw it, and when the piece lands in the bin,
// which is what fills the lifts of the factory on screen.
#pragma once

#include "views/common/PooledModel.h"

namespace tide {

class Animator;
class LiftMachineInfo;

/// It cannot be copied, so the copy of a claw starts empty.
class LiftGraberProxy final : public Component {
public:
    void CreatGarbage();
    void ThrowGarbage();
    void AddGarbageToStroe();
    /// Drops the piece without adding it to the store.
    void Clear();

    void OnCreate() override;
    void OnUpdate() override;
    void OnAnimationEvent(std::string_view name) override;

    LiftMachineInfo* liftMachineInfo = nullptr;
    Animator* animator = nullptr;

private:
    PooledModel garbage;
    int GarbageType = 0; // model of the piece that the store is owed; 0 for none
    bool inSimulate = false;
    float InSimulateThrowTime = 0;
};

} // namespace tide
