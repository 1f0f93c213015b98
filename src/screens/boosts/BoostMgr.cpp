/*
 * Adds up the multiples of the running boost timers and keeps the clock of the flying reward.
 * Update moves the timers first, so that the sum sees which of them have just run out. The
 * reward's clock stops once it has sent ShowFlyReward, and counts again from zero after
 * HideFlyReward.
 */
#include "screens/boosts/BoostMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

#include <utility>

namespace tide {

void BoostMgr::Init()
{
    for (const auto& [index, row] : RefBoost::Rows())
        infoList.push_back({row, LocalSave::GetInt(Format("BoostBackpack_{0}", index), 0, {0})});
    for (const BoostType type : EnumValues<BoostType>())
        timerList.emplace_back(type);
    // A saved boost may still be running, so the multiplier is worked out before the first Update.
    SetTotalMul();
    Send::RegisterMsg(SendType::SaveGame, this, &BoostMgr::OnSaveGame);
    Send::RegisterMsg(SendType::HideFlyReward, this, &BoostMgr::OnHideFlyReward);
}

void BoostMgr::Update()
{
    for (BoostTimer& timer : timerList)
        timer.Update();
    SetTotalMul();
    UpdateFlyTime();
}

void BoostMgr::SetTotalMul()
{
    float sum = 0;
    for (const BoostTimer& timer : timerList)
        if (timer.InUse())
            sum += timer.Multiple();
    // Boosts add up: 2 and 3 running together give 5. A sum of 0 becomes 1, which leaves income as
    // it is.
    const float before = std::exchange(totalMul, sum > 0 ? sum : 1);
    if (totalMul != before)
        Send::SendMsg(SendType::TotalBoostMulChange);
}

void BoostMgr::UpdateFlyTime()
{
    if (isShowFly)
        return;
    curShowFlyTime += Time::Delta();
    if (curShowFlyTime < MaxShowFlyTime)
        return;
    isShowFly = true;
    curShowFlyTime = 0;
    Send::SendMsg(SendType::ShowFlyReward);
}

void BoostMgr::OnSaveGame() const
{
    for (const BoostTimer& timer : timerList)
        timer.SaveLastTime();
}

} // namespace tide
