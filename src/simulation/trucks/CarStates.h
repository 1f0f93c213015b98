// The round of a garbage truck: Recycle, GoCollectInfo, CallGarbage, OutCollectInfo, Inqueue, UploadInfo.
#pragma once

#include "simulation/trucks/CarInfo.h"

namespace tide {

class SeaGarbageCollectInfo;

/// Drives along a route. The step that crosses its end is made, and the truck arrives on the next update.
class CarDriveState : public CarState {
public:
    void StateUpdate(float mul, float speed) final;

protected:
    CarDriveState(CarInfo& truck, MoveHelp& route);

    virtual bool MustWait() const { return false; }
    virtual void Arrive() = 0;
    /// Another truck on the same stretch is less than one gap ahead.
    bool IsCloseBehindAnother() const;
};

/// On the loop, at whose end the truck waits for a call.
class Recycle final : public CarDriveState {
public:
    static constexpr auto Id = BaseStateEnum::recyle;
    explicit Recycle(CarInfo& truck);

    void StateStart() override { unit.GarBageViewIndex.clear(); }

private:
    bool MustWait() const override { return IsCloseBehindAnother(); }
    void Arrive() override;
};

class GoCollectInfo final : public CarDriveState {
public:
    static constexpr auto Id = BaseStateEnum::GoCollectInfo;
    GoCollectInfo(CarInfo& truck, SeaGarbageCollectInfo& collector, bool isRightHand);

private:
    void Arrive() override;

    SeaGarbageCollectInfo& collector;
    bool isRightHand;
};

/// Stands at a collector and takes one scoop every `PerFillCD` seconds.
class CallGarbage final : public CarState {
public:
    static constexpr auto Id = BaseStateEnum::CallGarbage;
    static constexpr float PerFillCD = 1.117f; // seconds; matches the collector's arm animation
    static constexpr float OverTime = 7.2605f; // six and a half of those
    static constexpr int PerAdd = 4;           // cubes shown for each scoop
    static constexpr int GarbageViewNum = 18;  // cubes in all

    CallGarbage(CarInfo& truck, SeaGarbageCollectInfo& collector, bool isRightHand)
        : CarState(truck), collector(collector), isRightHand(isRightHand)
    {
    }

    void StateStart() override;
    void StateUpdate(float mul, float speed) override;
    void StateEnd() override;

private:
    void Scoop(float seconds);
    bool LaneIsCrowded() const;

    SeaGarbageCollectInfo& collector;
    bool isRightHand;
    float timer = 0;
};

class OutCollectInfo final : public CarDriveState {
public:
    static constexpr auto Id = BaseStateEnum::OutCollectInfo;
    OutCollectInfo(CarInfo& truck, const SeaGarbageCollectInfo& collector, bool isRightHand);

private:
    void Arrive() override;
};

/// On the waiting lane, which ends at the unloading machine.
class Inqueue final : public CarDriveState {
public:
    static constexpr auto Id = BaseStateEnum::InQueue;
    explicit Inqueue(CarInfo& truck);

private:
    bool MustWait() const override;
    void Arrive() override;
};

/// The unloading machine takes the container, tips it over the pool and puts it back.
class UploadInfo final : public CarState {
public:
    static constexpr auto Id = BaseStateEnum::Upload;
    // Seconds from the truck's arrival.
    static constexpr float CarChangeTime = 1.0f;
    static constexpr float PullTime = 3.2f;
    static constexpr float InPoolTime = 5.2f;
    static constexpr float OverPullTime = 7.0f;
    static constexpr float ReShow = 9.333333f;
    static constexpr float AllTime = 10.666667f;

    using CarState::CarState;

    void StateStart() override { unit.maxDis = 12; }
    void StateUpdate(float mul, float speed) override;

private:
    bool hasUpload = false;
};

} // namespace tide
