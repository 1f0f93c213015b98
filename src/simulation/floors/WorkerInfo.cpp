/*
 * Runs each worker through a ring of states, from waiting for a basket to putting a product on the
 * floor's line. Waiting polls the belt; the other states last a set time and then start the next.
 * What a later state needs is kept on the worker: the basket from Waiting, the product model from
 * Deal. An arm differs from a person only in how long Deal and MoveToLine take.
 */
#include "simulation/floors/WorkerInfo.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "simulation/factory/FactoryInfo.h"

namespace tide {
namespace {

// The states form a ring, so one must be declared ahead. The rest are defined in reverse order,
// each after the state that follows it.
class Waiting;

/// A step of the cycle that lasts a fixed time and is followed by `Next`.
template <class Next>
class TimedState : public WorkerState {
public:
    void StateUpdate(float mul) final
    {
        // ChangeState sets curTime to 0, so time beyond maxTime is not carried into the next
        // state.
        if (TimeIsUp(unit.curTime, unit.maxTime, Time::Delta() * mul))
            unit.template ChangeState<Next>();
    }

protected:
    // The length is fixed on entry; a slot that becomes an arm midway keeps the old time until it
    // next enters the state.
    TimedState(WorkerInfo& worker, float seconds) : WorkerState(worker) { worker.maxTime = seconds; }
};

class Back final : public TimedState<Waiting> {
public:
    static constexpr auto Id = stateType::Back;
    explicit Back(WorkerInfo& worker) : TimedState(worker, 1.0f) {}
};

class MoveToLine final : public TimedState<Back> {
public:
    static constexpr auto Id = stateType::MoveToLine;
    explicit MoveToLine(WorkerInfo& worker) : TimedState(worker, Seconds(worker)) {}

    void StateEnd() override
    {
        // ProductPos gives the fraction of the line at which this slot lays its product down. The
        // model must have been drawn by Deal.
        unit.floorInfo.AddProductInfo(unit.DealInModelType, unit.refJXB.ProductPos.at(unit.Index));
    }

private:
    static float Seconds(const WorkerInfo& worker)
    {
        if (!worker.isJXB())
            return worker.refJXB.TimeToProductLine_Worker;
        const bool facesAwayFromLine = worker.Index == 2 && worker.floorInfo.GetFloorID() == 2;
        return facesAwayFromLine ? 1.3f : 0.8f;
    }
};

class Deal final : public TimedState<MoveToLine> {
public:
    static constexpr auto Id = stateType::Deal;
    explicit Deal(WorkerInfo& worker) : TimedState(worker, worker.isJXB() ? 1.0f : 2.3f) {}

    void StateEnd() override
    {
        unit.DealInModelType = Random::Range(1, RefProductModel::Require(unit.floorInfo.GetFloorID()).numOfType);
    }
};

class Move final : public TimedState<Deal> {
public:
    static constexpr auto Id = stateType::Move;
    explicit Move(WorkerInfo& worker) : TimedState(worker, 1.1f) {}
};

class Catch final : public TimedState<Move> {
public:
    static constexpr auto Id = stateType::Catch;
    explicit Catch(WorkerInfo& worker) : TimedState(worker, 0.3f) {}

    void StateEnd() override
    {
        FactoryInfo& factory = unit.floorInfo.factoryInfo;
        factory.WasterInfos.RemoveAtPopCache(unit.wasterInfo);
        // The worker holds its own pointer to the basket, so the message can still carry it after
        // the removal above.
        Send::SendMsg(SendType::CatchWasteInfo, factory.FactoryID, unit.wasterInfo);
    }
};

class Waiting final : public WorkerState {
public:
    static constexpr auto Id = stateType::Waiting;
    using WorkerState::WorkerState;

    void StateUpdate(float /*mul*/) override
    {
        // With a StartRange of 10 and an OverRange of 30, even slots reach from 10 to 22 and odd
        // ones from 18 to 30. A null basket leaves the worker waiting until the next tick.
        if (auto basket = unit.floorInfo.factoryInfo.WasterInfos.Pop(unit.MinGoalValue(), unit.MaxGoalValue())) {
            // Stored before the change of state, since Catch hands this basket on when it ends.
            unit.wasterInfo = std::move(basket);
            unit.ChangeState<Catch>();
        }
    }
};

} // namespace

WorkerInfo::WorkerInfo(int index, const RefJXB& layout, FloorInfo& floor)
    : Index(index), refJXB(layout), floorInfo(floor)
{
    Restart();
}

void WorkerInfo::Restart()
{
    ChangeState<Waiting>();
}

bool WorkerInfo::isJXB() const
{
    // Arms come one slot at a time, floor after floor.
    constexpr std::array<int, FactoryInfo::MAX_FLOOR_COUNT> SlotsBeforeFloor{0, 2, 5, 9, 13};
    constexpr int LevelsPerArm = 3;
    const int slot = SlotsBeforeFloor.at(floorInfo.GetFloorIndex()) + Index;
    // Slots count on across floors: index 1 on the third floor is slot 5 + 1 = 6, an arm from
    // level 22. The very first slot turns at level 4.
    return floorInfo.factoryInfo.Lv(LVProfitType::WorkerDealSpeed) > LevelsPerArm * (slot + 1);
}

} // namespace tide
