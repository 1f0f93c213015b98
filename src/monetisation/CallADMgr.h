// The rounds of speed-up offers on the main screen, and the countdown to the gift that comes with an interstitial.
#pragma once

#include "monetisation/AcceleratedMgr.h"

namespace tide {

/// The offer for one kind of vehicle: first at x4, then at x2, then withdrawn until the next round.
class ADAccelectinfo {
public:
    static constexpr float MaxTime = 20;      ///< seconds for which each factor is offered
    static constexpr float SpeedUpTime = 300; ///< seconds for which an accepted offer runs
    static constexpr int FirstMul = 4;
    static constexpr int SecondMul = 2;

    explicit ADAccelectinfo(AcceleratedType type) : acceleratedType(type) {}

    /// A new round: opens the offer, unless its speed-up is still running.
    void Awake();
    void Update();
    /// A tap spends the offer, whether or not the player goes on to accept it.
    void Click() { timer = 0; }

    AcceleratedType Type() const { return acceleratedType; }
    ADType Placement() const;
    bool IsOpen() const { return timer > 0; }
    /// Seconds left at the present factor.
    float Timer() const { return timer; }
    int Mul() const { return mul; }

private:
    AcceleratedType acceleratedType;
    float timer = 0;
    int mul = FirstMul;
};

class CallADMgr : public Singleton<CallADMgr> {
public:
    static constexpr float CycleTime = 90; ///< seconds from one round to the next

    /// The first round opens with the next update.
    void Init() { timer = 0; }
    void Update();

    ADAccelectinfo& GetInfo(AcceleratedType type) { return offers.at(static_cast<std::size_t>(type)); }

    /// Starts the gift's countdown again.
    void ReSettime() { curInterTime = 0; }
    /// Rises from 0 to 1 over the last seconds before the gift, and is negative until then.
    float TimeDownProcess() const { return 1 - (MaxInterTime - curInterTime) / InterCountTime; }

private:
    static constexpr float MaxInterTime = 120; // seconds
    static constexpr float InterCountTime = 3;

    std::array<ADAccelectinfo, AcceleratedTypeCount> offers{ADAccelectinfo(AcceleratedType::GarbageCar),
                                                            ADAccelectinfo(AcceleratedType::ProductCar),
                                                            ADAccelectinfo(AcceleratedType::Collect)};
    float timer = 0;        ///< seconds to the next round
    float curInterTime = 0; ///< stands still while the ad removal is held
};

} // namespace tide
