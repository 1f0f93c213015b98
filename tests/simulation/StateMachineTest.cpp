/*
 * Drives a state that changes its machine's state three times inside its own update, and a stock
 * that reuses dropped objects. States write +, - and ~ to the actor's trace as they start, end and
 * are destroyed, so one string holds the whole order.
 */
#include "simulation/common/StateMachine.h"
#include "simulation/common/RecordStock.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

struct Actor;
using Base = ActorState<Actor>;

struct Actor {
    // Declared before the machine so that it is destroyed after it: a state that goes down with
    // the machine still writes here.
    std::string trace;
    StateMachine<Base, char> machine;
};

template <char name>
struct Traced : Base {
    static constexpr char Id = name;
    using Base::Base;
    ~Traced() override { unit.trace += {'~', name, ' '}; }
    void StateStart() override { unit.trace += {'+', name, ' '}; }
    void StateUpdate() override {}
    void StateEnd() override { unit.trace += {'-', name, ' '}; }
};

struct Restless : Traced<'a'> {
    using Traced::Traced;
    void StateUpdate() override
    {
        unit.machine.ChangeState<Traced<'b'>>(unit);
        unit.machine.ChangeState<Traced<'c'>>(unit);
        unit.machine.ChangeState<Traced<'d'>>(unit);
        unit.trace += "done";
    }
};

TEST(StateMachine, AStateOutlivesAnyNumberOfChangesInItsOwnUpdate)
{
    Actor actor;
    actor.machine.ChangeState<Restless>(actor);
    actor.machine.Update();

    // There is no ~a, as the first state is still held after its update has returned.
    EXPECT_EQ(actor.trace, "+a -a +b -b +c -c ~b +d done");
    EXPECT_EQ(actor.machine.State(), 'd');
}

TEST(RecordStock, ReusesOnlyWhatNobodyHolds)
{
    RecordStock<int> stock;
    const std::shared_ptr<int> held = stock.Make(1);
    // The owner is gone after this line, so the pointer is compared but never read.
    const int* dropped = stock.Make(2).get();

    EXPECT_EQ(stock.Make(3).get(), dropped);
    EXPECT_EQ(*held, 1);
}

} // namespace
} // namespace tide
