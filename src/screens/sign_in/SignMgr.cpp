#include "screens/sign_in/SignMgr.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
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

    LocalSave::SetInt(SignDayKey, ++signDay);
    Send::SendMsg(SendType::TaskValueChange, TaskType::SignInDay);
    SignedToday();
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
    // next day would stay locked until the calendar had caught up.
    const int dayInterval = WallClock::Today().DaysSince(lastSignedTime);
    if (dayInterval < -1)
        SignedToday();

    for (SignInfo& info : signInfoList) {
        if (info.refSign.Day <= signDay)
            info.signState = SignState::Signed;
        else if (info.refSign.Day - 1 == signDay && dayInterval >= 1)
            info.signState = SignState::CanSign;
        else
            info.signState = SignState::SignLock;
    }
}

void SignMgr::SignedToday()
{
    lastSignedTime = WallClock::Today();
    LocalSave::SetDate(LastSignedKey, lastSignedTime);
}

} // namespace tide
