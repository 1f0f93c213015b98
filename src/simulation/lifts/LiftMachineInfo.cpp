#include "simulation/lifts/LiftMachineInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "simulation/common/ModelNumbers.h"
#include "simulation/factory/FactoryInfo.h"

#include <algorithm>

namespace tide {
namespace {

/// Swings the bin by `seconds`, upwards when positive, and gives how far up it is.
float Swing(LiftMachineInfo& lift, float seconds)
{
    constexpr float SwingTime = 3;
    return lift.PullRotateProcess = std::clamp(lift.PullRotateProcess + seconds / SwingTime, 0.f, 1.f);
}

/// Off screen every grabber brings one piece for each cycle of its animation.
class InGrab final : public LiftState {
public:
    static constexpr auto Id = BaseStateEnum::Collecting;
    using LiftState::LiftState;

    void StateUpdate(float mul) override
    {
        if (unit.factoryInfo.IsOnScreen())
            return;
        GrapProcess += Time::Delta() * mul;
        if (GrapProcess <= AnimAllTime)
            return;

        // The whole batch lands, even if the bin fills part of the way through.
        for (int pieces = unit.HasGrabberNum(); pieces > 0; --pieces)
            unit.AddStore(ModelNumbers::GetLiftGarbageIndex());
        GrapProcess = 0;
    }

private:
    static constexpr float AnimAllTime = 9; // seconds

    float GrapProcess = 0;
};

class InBack final : public LiftState {
public:
    static constexpr auto Id = BaseStateEnum::Back;
    using LiftState::LiftState;

    void StateUpdate(float mul) override
    {
        if (Swing(unit, -Time::Delta() * mul) <= 0)
            unit.SetData<InGrab>();
    }
};

class InPull final : public LiftState {
public:
    static constexpr auto Id = BaseStateEnum::Pull;
    using LiftState::LiftState;

    void StateStart() override { PullEffectTime = static_cast<float>(unit.Store()) * pullCD; }

    void StateUpdate(float mul) override
    {
        const float step = Time::Delta() * mul;
        if (Swing(unit, step) < 1)
            return;

        timer += step;
        pullTimer += step;
        if (pullTimer > pullCD) {
            pullTimer -= pullCD;
            unit.SetStore(unit.Store() - 1);
            unit.factoryInfo.garbageFormLiftInfos.CreatProduct(FirstOffset +
                                                               LiftSpacing * static_cast<float>(unit.Index));
        }
        if (timer > PullEffectTime) {
            unit.SetStore(0);
            unit.SetData<InBack>();
        }
    }

    void StateEnd() override { unit.StoreObjType.clear(); }

private:
    static constexpr float pullCD = 0.3f; // seconds between two pieces
    // Where along the conveyor the lifts stand.
    static constexpr float FirstOffset = 20;
    static constexpr float LiftSpacing = 50;

    float PullEffectTime = 0;
    float pullTimer = 0;
    float timer = 0;
};

class InMoveOut final : public LiftState {
public:
    static constexpr auto Id = BaseStateEnum::Move;
    using LiftState::LiftState;

    void StateUpdate(float /*mul*/) override { unit.SetData<InPull>(); }
};

} // namespace

LiftMachineInfo::LiftMachineInfo(int index, FactoryInfo& factory)
    : Index(index), factoryInfo(factory), refLv(*RefLv::GetRef(LVProfitType::LiftCap)),
      store(Format(LiftMachineStore, factory.FactoryID, index), 0)
{
    SetData<InGrab>();

    // Cards do not count yet at start-up, so an honest store can be well above what the bin seems to hold. One above
    // even that is put back as a full bin, which pours at its next piece: the grabbers in flight, or a batch off
    // screen, then carry it nowhere near the ceiling, so the save that play makes of it is never told as damaged.
    constexpr int RoomForCards = 5;
    store.KeepWithin(0, RoomForCards * (MaxStore() + HasGrabberNum()), MaxStore());
    StoreObjType.resize(static_cast<std::size_t>(Store()));
    std::ranges::generate(StoreObjType, ModelNumbers::GetLiftGarbageIndex);
}

int LiftMachineInfo::MaxStore() const
{
    return WithSkill(LVInfo::ValueAt(refLv, OwnLevels(LVProfitType::LiftCap)));
}

int LiftMachineInfo::HasGrabberNum() const
{
    constexpr int GrabbersPerGroup = 3;
    return WithSkill(GrabbersPerGroup * (OwnLevels(LVProfitType::LiftSpeed) / SpeedAddChangeNumGap + 1));
}

void LiftMachineInfo::AddStore(int type)
{
    StoreObjType.push_back(type);
    SetStore(Store() + 1);
    if (Store() >= MaxStore())
        SetData<InMoveOut>();
}

int LiftMachineInfo::OwnLevels(LVProfitType type) const
{
    return std::clamp(factoryInfo.Lv(type) - LevelsPerLift * Index, 0, LevelsPerLift);
}

int LiftMachineInfo::WithSkill(int value) const
{
    const float effect = factoryInfo.Skill(ManagerCardType::AutoArea, ManagerCardSkill::Capacity);
    return ToInt((1 + effect) * static_cast<float>(value));
}

} // namespace tide
