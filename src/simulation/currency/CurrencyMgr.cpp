/*
 * Changes the player's cash and diamonds. Cash changes end in `CurrencyInfo::SetGold` and diamond
 * changes in `SetDiamond`, and both round, save and announce the new amount. Calls without an id
 * go to the purse of the factory that is current at that moment.
 */
#include "simulation/currency/CurrencyMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/bus/ReportMission.h"
#include "framework/bus/Send.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/settings/SoundMgr.h"
#include "simulation/common/Saved.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

int CurrentPurse()
{
    return FactoryMgr::Instance().CurFactoryID();
}

void PlayPayment()
{
    SoundMgr::PlaySound(SoundType::cost);
    SettingsMgr::Instance().PlayVibrate(HapticType::LightImpact);
}

} // namespace

CurrencyInfo::CurrencyInfo(int worldID) : worldID(worldID), saveKey(Format(GOLD, worldID))
{
    // Loading goes through `SetGold` as well, so building a purse writes the save and sends
    // `GoldChange` with the whole amount as the change.
    SetGold(LoadAmount(saveKey));
}

void CurrencyInfo::SetGold(double value)
{
    // Taken before `m_gold` is overwritten, and from the unrounded value: going from 10 to 12.4
    // announces a change of 2.4 and a total of 12.
    const double change = value - m_gold;
    const double total = m_gold = RoundHalfEven(value);
    SaveAmount(saveKey, value);
    Send::SendMsg(SendType::GoldChange, change, total);
}

void CurrencyInfo::AddCoin(double value)
{
    SetGold(m_gold + value);
    // Missions count positive amounts, so spending 50 arrives as -50 and is reported as 50. A
    // change of 0 reports nothing.
    if (value > 0)
        ReportMission(MissionType::EarnCash, value, worldID);
    else if (value < 0)
        ReportMission(MissionType::SpendCash, -value, worldID);
}

void CurrencyMgr::Init()
{
    SetDiamond(LoadAmount(DIAMOND_KEY));
    for (const auto& [key, world] : RefWorld::Rows())
        infoDic.try_emplace(key, key);
}

double CurrencyMgr::GetCoin(int id) const
{
    const CurrencyInfo* purse = infoDic.Find(id);
    if (!purse)
        Fail("Factory {0} has no purse", id);
    return purse->Gold();
}

double CurrencyMgr::GetCoin() const
{
    return GetCoin(CurrentPurse());
}

void CurrencyMgr::AddCoin(double value, int id)
{
    if (CurrencyInfo* purse = GetInfo(id))
        purse->AddCoin(value);
}

void CurrencyMgr::AddCoin(double value)
{
    AddCoin(value, CurrentPurse());
}

void CurrencyMgr::AddCoin_reward(double value, int id)
{
    AddCoin(value, id);
    SoundMgr::PlaySound(SoundType::coinGet);
}

void CurrencyMgr::AddCoin_reward(double value)
{
    AddCoin_reward(value, CurrentPurse());
}

void CurrencyMgr::MinusCoin(double value, int id)
{
    // Paying is adding a negative amount, which is what makes it count as `SpendCash`.
    AddCoin(-value, id);
    PlayPayment();
}

void CurrencyMgr::MinusCoin(double value)
{
    MinusCoin(value, CurrentPurse());
}

void CurrencyMgr::SetDiamond(double value)
{
    m_diamond = RoundHalfEven(value);
    SaveAmount(DIAMOND_KEY, m_diamond);
    // The message carries no amount. `m_diamond` is set before it goes out, so a listener that
    // asks `Diamond()` gets the new one.
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::MinusDiamond(double value)
{
    AddDiamond(-value);
    PlayPayment();
}

} // namespace tide
