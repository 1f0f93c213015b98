// Turns a sale into cash, and keeps the double-income timer that a rewarded offer extends.
#pragma once

#include "engine/core/Singleton.h"

namespace tide {

class ProductIncomeMgr : public Singleton<ProductIncomeMgr> {
public:
    static constexpr const char* AdTime = "AdTime";
    static constexpr const char* DoubleIncome_Time = "DoubleIncome_Time";
    static constexpr float SingleAddTime = 300; // seconds for each offer
    static constexpr float MaxTime = 1800;      // seconds that can be banked
    static constexpr double MulIncomeRate = 2;
    static constexpr int OffersPerBonus = 5;
    static constexpr int BonusDiamonds = 20;

    void Init();
    /// Runs the timer down, and saves it at each whole second. Only normal play calls it, so the timer rests during the
    /// guide.
    void Update();

    /// Double income runs.
    bool IncomeMul() const { return timer > 0; }
    float Timer() const { return IncomeMul() ? timer : 0; }
    float getRemainProces() const { return timer / MaxTime; }

    /// Pays a sale, with every factor on it, into a factory's purse and returns what was paid.
    double AddIncome(double GetGold, int worldID);
    /// A double-income offer has been taken.
    void StartDoubleIncome();

    int SeeADtime = 0; ///< offers taken since the last diamond bonus

private:
    void SaveData() const;

    float timer = 0;
};

} // namespace tide
