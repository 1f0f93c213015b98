// An automatic lift: grabs garbage until its bin is full, then swings up and pours it onto the lift conveyor.
#pragma once

#include "framework/tables/FactoryRows.h"
#include "simulation/common/Saved.h"
#include "simulation/common/StateMachine.h"

#include <vector>

namespace tide {

class FactoryInfo;
class LiftMachineInfo;

class LiftState : public ActorState<LiftMachineInfo, float> {
public:
    enum class BaseStateEnum { Collecting, Move, Pull, Back, None };
    using ActorState::ActorState;
};

using LiftMachineInfoFSM = StateMachine<LiftState, LiftState::BaseStateEnum>;

class LiftMachineInfo {
public:
    static constexpr std::string_view LiftMachineStore = "{0}_{1}_LiftMachineStore";
    static constexpr int LevelsPerLift = 30;        // the first 30 levels grow the first lift, the next 30 the second
    static constexpr int SpeedAddChangeNumGap = 10; // speed levels between two groups of grabbers

    LiftMachineInfo(int index, FactoryInfo& factory);

    void Update(float mul) { fsm.Update(mul); }
    LiftState::BaseStateEnum State() const { return fsm.State(); }
    template <class Next>
    void SetData()
    {
        fsm.ChangeState<Next>(*this);
    }

    int Store() const { return store.Get(); }
    void SetStore(int pieces) { store.Set(pieces); }
    int MaxStore() const;
    int HasGrabberNum() const;
    /// One piece of model `type` lands in the bin. On screen only the grabbers' animation calls this.
    void AddStore(int type);

    const int Index;
    FactoryInfo& factoryInfo;
    float PullRotateProcess = 0;   ///< swing of the bin, from 0 (down) to 1 (up)
    std::vector<int> StoreObjType; ///< model of each piece held

private:
    int OwnLevels(LVProfitType type) const;
    int WithSkill(int value) const;

    const RefLv& refLv;
    SavedInt store;
    LiftMachineInfoFSM fsm;
};

} // namespace tide
