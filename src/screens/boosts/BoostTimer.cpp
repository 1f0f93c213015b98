/*
 * Follows one boost type until its saved end. CountTime derives the seconds left and the running
 * flag from the clock, once in the constructor and then about once a second from Update. When it
 * finds the time used up it clears the flag, and Update does nothing from then on.
 */
#include "screens/boosts/BoostTimer.h"

#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/tables/RewardRows.h"
#include "framework/time/TimeMgr.h"

namespace tide {

BoostTimer::BoostTimer(BoostType type)
    : type(type), totalTime(LocalSave::GetTimeStamp("BoostTotalTime_" + EnumName(type)))
{
    for (const auto& [index, row] : RefBoost::Rows()) {
        if (row.BoostType == type) {
            multiple = row.Multiple;
            break;
        }
    }
    CountTime();
}

void BoostTimer::Update()
{
    if (!inUse)
        return;
    sinceCheck += Time::Delta();
    if (sinceCheck >= 1) {
        sinceCheck = 0;
        CountTime();
    }
}

void BoostTimer::SaveLastTime() const
{
    LocalSave::SetInt64("BoostLastTime_" + EnumName(type), TimeMgr::GetTimeStamp());
}

void BoostTimer::CountTime()
{
    const std::int64_t secondsLeft = totalTime - TimeMgr::GetTimeStamp();
    inUse = secondsLeft > 0;
    // Sent for a boost that is over as well, so listeners must expect zero or negative seconds.
    Send::SendMsg(SendType::BoostTime, type, secondsLeft, multiple);
}

} // namespace tide
