// The cycle of the helicopter's free cash: waiting, due, landed, then taken or declined. Each start begins with it due.
#pragma once

#include "engine/core/Singleton.h"

namespace tide {

class FreeCashMgr : public Singleton<FreeCashMgr> {
public:
    static constexpr float CycleTime = 60; ///< seconds of play from one offer's end to the next helicopter

    void Update();
    /// The cash was taken or declined.
    void ReStart();

    /// The wait is over and the helicopter may come.
    bool NowHasCash() const { return timer <= 0; }
    /// The helicopter has landed and the cash can be taken.
    bool CachReady() const { return Ready; }

    /// What the helicopter brings to the factory on screen.
    double GetFreeCash() const;
    /// What the gift after an interstitial would bring.
    double GetRestCash() const;

    bool Ready = false; ///< set by the helicopter as it lands

private:
    float timer = 0;
};

} // namespace tide
