#include "screens/sign_in/SignMgr.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/WholeStep.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "screens/chests/ChestMgr.h"
#include "screens/sign_in/SignWindow.h"
#include "simulation/currency/CurrencyMgr.h"

#include <algorithm>

namespace tide {
namespace {

constexpr std::string_view SignDayKey = "SignInDay";
constexpr std::string_view LastSignedKey = "LastSignedTime";
constexpr std::string_view SignedDatesKey = "SignedDates";

/// Days since 1970-01-01, by the calendar that `date` was read from.
int DayNumber(DateTime date)
{
    return date.Date().DaysSince(DateTime());
}

void Pay(const RefSign& day, int times)
{
    const double amount = static_cast<double>(day.RewardNum) * times;
    switch (day.RewardType) {
    case RewardType::Coin:
        CurrencyMgr::Instance().AddCoin_reward(amount);
        break;
    case RewardType::Diamond:
        CurrencyMgr::Instance().AddDiamond(amount);
        break;
    case RewardType::Chest:
        for (int i = 0; i < times; ++i)
            ChestMgr::Instance().AddChest(static_cast<ChestRarity>(day.RewardNum));
        break;
    case RewardType::Item:
        break;
    }
}

} // namespace

void SignMgr::Init()
{
    for (const auto& [day, row] : RefSign::Rows())
        signInfoList.push_back({row});
    signDay = LocalSave::GetInt(SignDayKey, 0, {0});
    lastSignedTime = LocalSave::GetDate(LastSignedKey, WallClock::Today().AddDays(-1));
    signedDates = LocalSave::GetList(SignedDatesKey);
    if (signedDates.empty() && signDay > 0 && LocalSave::HasKey(LastSignedKey))
        signedDates.push_back(DayNumber(lastSignedTime)); // a save from before the dates were kept
    RefreshStates();
}

bool SignMgr::HasCanSign()
{
    RefreshStates();
    return std::ranges::count(signInfoList, SignState::CanSign, &SignInfo::signState) > 0;
}

void SignMgr::OpenWindow()
{
    if (HasCanSign())
        WindowMgr::OpenWindow<SignWindow>();
}

void SignMgr::TrySign(int day, bool isAD)
{
    const SignInfo* info = GetSignInfo(day);
    if (!info) {
        Log::Error("signInfo is null:{}", day);
        return;
    }
    RefreshStates();
    if (info->signState != SignState::CanSign)
        return;
    const WholeStep step;

    LocalSave::SetInt(SignDayKey, ++signDay);
    Send::SendMsg(SendType::TaskValueChange, TaskType::SignInDay);
    CountFromToday();
    signedDates.push_back(DayNumber(lastSignedTime));
    LocalSave::SetList(SignedDatesKey, signedDates);
    RefreshStates();
    Pay(info->refSign, isAD ? 2 : 1);
    Send::SendMsg(SendType::SignDayChange, signDay);
}

const SignInfo* SignMgr::GetSignInfo(int day) const
{
    const auto info = std::ranges::find(signInfoList, day, [](const SignInfo& entry) { return entry.refSign.Day; });
    return info == signInfoList.end() ? nullptr : &*info;
}

void SignMgr::RefreshStates()
{
    // Travelling west can put the last signing one day ahead. Any more, and the clock was wrong: without this the
    // next day would stay locked until the calendar had caught up. A date that has been signed stays signed, though,
    // or setting the clock back and forth again would pay a second time on it.
    const DateTime today = WallClock::Today();
    const int dayInterval = today.DaysSince(lastSignedTime);
    if (dayInterval < -1)
        CountFromToday();
    const bool due = dayInterval >= 1 && std::ranges::find(signedDates, DayNumber(today)) == signedDates.end();

    for (SignInfo& info : signInfoList) {
        if (info.refSign.Day <= signDay)
            info.signState = SignState::Signed;
        else if (info.refSign.Day - 1 == signDay && due)
            info.signState = SignState::CanSign;
        else
            info.signState = SignState::SignLock;
    }
}

void SignMgr::CountFromToday()
{
    lastSignedTime = WallClock::Today();
    LocalSave::SetDate(LastSignedKey, lastSignedTime);
}

} // namespace tide
