#include "simulation/currency/ProductIncomeMgr.h"

#include "engine/core/Time.h"
#include "engine/services/WholeStep.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "simulation/Hooks.h"
#include "simulation/currency/CurrencyMgr.h"

#include <algorithm>
#include <cmath>

namespace tide {

void ProductIncomeMgr::Init()
{
    SeeADtime = LocalSave::GetInt(AdTime, 0, {0, OffersPerBonus});
    timer = LocalSave::GetFloat(DoubleIncome_Time, 0, {-1, MaxTime}); // it stops just below 0
    Send::RegisterMsg(SendType::SaveGame, this, &ProductIncomeMgr::SaveData);
}

void ProductIncomeMgr::Update()
{
    if (timer <= 0)
        return;
    const float before = timer;
    timer -= Time::Delta();
    if (std::ceil(timer) != std::ceil(before)) // once a second, so that a kill hands back less than a second of it
        SaveData();
}

double ProductIncomeMgr::AddIncome(double GetGold, int worldID)
{
    CurrencyMgr& currency = CurrencyMgr::Instance();
    const double amount = (IncomeMul() ? GetGold * MulIncomeRate : GetGold) * currency.GetProfit();
    currency.AddCoin(amount, worldID);
    return amount;
}

void ProductIncomeMgr::StartDoubleIncome()
{
    const WholeStep step;
    const SimulationHooks& hooks = SimulationHooks::Instance();
    timer += SingleAddTime;
    if (SeeADtime >= OffersPerBonus - 1) {
        SeeADtime = 0;
        hooks.grantDoubleIncomeDiamonds(BonusDiamonds);
    } else {
        ++SeeADtime;
    }
    hooks.refreshDoubleIncomeHint();
    LocalSave::SetInt(AdTime, SeeADtime);
    timer = std::min(timer, MaxTime);
    SaveData(); // the use of the offer is saved already, and a crash must not part the two
}

void ProductIncomeMgr::SaveData() const
{
    LocalSave::SetFloat(DoubleIncome_Time, timer);
}

} // namespace tide
