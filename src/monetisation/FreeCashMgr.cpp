/*
 * Times the free-cash offers and values them in seconds of current income: at 50 per second, free
 * cash is 15,000 and rest cash 1,500.
 */
#include "monetisation/FreeCashMgr.h"

#include "engine/core/Time.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

// In seconds of income.
constexpr double FreeCashSeconds = 300;
constexpr double RestCashSeconds = 30;

} // namespace

void FreeCashMgr::Update()
{
    if (timer > 0)
        timer -= Time::Delta();
}

void FreeCashMgr::ReStart()
{
    timer = CycleTime;
    // Cleared together with the timer, or the cash would still count as landed during the wait.
    Ready = false;
}

double FreeCashMgr::GetFreeCash() const
{
    return FactoryMgr::Instance().CurPerSecondIncome() * FreeCashSeconds;
}
double FreeCashMgr::GetRestCash() const
{
    return FactoryMgr::Instance().CurPerSecondIncome() * RestCashSeconds;
}

} // namespace tide
