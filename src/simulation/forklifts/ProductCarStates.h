// The round of a forklift: from its spot to a floor, to the sales truck or the order dock, and on to a floor or home.
#pragma once

#include "simulation/forklifts/ForkliftLeg.h"
#include "simulation/forklifts/ProductCarInfo.h"

namespace tide {

class SceneObject;

class ProductCarWaiting final : public ProductCarState {
public:
    static constexpr auto Id = BaseStateEnum::Waiting;
    using ProductCarState::ProductCarState;

    void StateUpdate(float mul, float speed) override;

private:
    bool HasStartFind = false;
};

/// Drives one leg: `path` on screen, and `DefauldTime` units off screen.
class ProductCarLegState : public ProductCarState {
protected:
    ProductCarLegState(ProductCarInfo& forklift, const ForkliftLeg::Path& path, float DefauldTime);

    /// Moves on by one frame and tells whether the end is reached.
    bool Drive(float mul, float speed);
};

/// Drives to a stop, works there for `StatTime`, and does the stop's business once.
class ProductCarStopState : public ProductCarLegState {
public:
    static constexpr float StatTime = 3; // seconds; no tap or speed-up shortens it

    void StateUpdate(float mul, float speed) final;

protected:
    using ProductCarLegState::ProductCarLegState;

    virtual void DoBusiness() = 0;

    bool HasStartFind = false; // the business is done and the next leg has been asked for
};

class GoToFloor final : public ProductCarStopState {
public:
    static constexpr auto Id = BaseStateEnum::GoToFloor;
    GoToFloor(ProductCarInfo& forklift, const ForkliftLeg::Path& path, FloorInfo* floor);

    void StateEnd() override;

private:
    void DoBusiness() override;
};

/// What the two deliveries share. Off screen there is no slot.
class ProductCarDeliveryState : public ProductCarStopState {
protected:
    ProductCarDeliveryState(ProductCarInfo& forklift, const ForkliftLeg::Path& path, float DefauldTime,
                            const SceneObject* slot, bool isLeft);

    void GetGold();
    /// Sets off for that floor, or for home when there is none.
    void Leave(FloorInfo* next);

    bool isLeft;
    const SceneObject* slot;
};

class GoToBigCar final : public ProductCarDeliveryState {
public:
    static constexpr auto Id = BaseStateEnum::GoToBigCar;
    GoToBigCar(ProductCarInfo& forklift, const ForkliftLeg::Path& path, const SceneObject* slot, bool isLeft);

private:
    void DoBusiness() override;
};

class GoToOrderLeft final : public ProductCarDeliveryState {
public:
    static constexpr auto Id = BaseStateEnum::GoToOrderLeft;
    GoToOrderLeft(ProductCarInfo& forklift, const ForkliftLeg::Path& path, const SceneObject* slot, bool isLeft);

    void StateEnd() override;

private:
    void DoBusiness() override;
};

class GotoOriPos final : public ProductCarLegState {
public:
    static constexpr auto Id = BaseStateEnum::Back;
    GotoOriPos(ProductCarInfo& forklift, const ForkliftLeg::Path& path);

    void StateUpdate(float mul, float speed) override;
};

} // namespace tide
