// The state machine that workers, lifts, vehicles and the crane share.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace tide {

/// One state of a `Unit`. `Step` is what each update hands it: the time multiplier and, for vehicles, the speed.
template <class Unit, class... Step>
class ActorState {
public:
    explicit ActorState(Unit& unit) : unit(unit) {}
    virtual ~ActorState() = default;

    virtual void StateStart() {}
    virtual void StateUpdate(Step...) = 0;
    virtual void StateEnd() {}

protected:
    Unit& unit;
};

/// Runs one state at a time. Every state derives from `Base` and names its value of `Enum` in a constant `Id`.
///
/// States are built inside the machine, so a change allocates nothing. A state may replace itself from its own update
/// and stays alive until that update returns.
template <class Base, class Enum>
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    Enum State() const { return id; }

    /// Ends the present state, then builds and starts the next.
    template <class Next, class... Args>
    void ChangeState(Args&&... args)
    {
        static_assert(sizeof(Next) <= SlotBytes, "The state does not fit a slot");
        static_assert(alignof(Next) <= alignof(void*), "The state needs a stricter alignment than a slot has");
        if (curState)
            curState->StateEnd();

        Slot& slot = SpareSlot();
        slot.Clear();
        curState = slot.state = new (slot.bytes) Next(std::forward<Args>(args)...);
        id = Next::Id;
        curState->StateStart();
    }

    template <class... Step>
    void Update(Step... step)
    {
        lastUpdated = curState;
        curState->StateUpdate(step...);
    }

private:
    static constexpr std::size_t SlotBytes = 48;

    struct Slot {
        ~Slot() { Clear(); }
        void Clear()
        {
            if (state)
                std::exchange(state, nullptr)->~Base();
        }

        Base* state = nullptr;
        alignas(void*) std::byte bytes[SlotBytes];
    };

    Slot& SpareSlot()
    {
        Slot* slot = slots.data();
        while (slot->state && (slot->state == curState || slot->state == lastUpdated))
            ++slot;
        return *slot;
    }

    Base* curState = nullptr;
    Base* lastUpdated = nullptr; // its update may still be under way
    Enum id{};
    std::array<Slot, 3> slots; // those two and the one being built
};

/// One step of a timed state: true once `clock` has passed `limit`, and otherwise moves it on. The comparison comes
/// first, so a state lasts until the first update after its time is over.
inline bool TimeIsUp(float& clock, float limit, float step)
{
    if (clock > limit)
        return true;
    clock += step;
    return false;
}

} // namespace tide
