/*
 * Counts the running speed-ups down by frame time; one that reaches zero or just below reads as
 * over, so its old rate can stay stored.
 */
#include "monetisation/AcceleratedMgr.h"

#include "engine/core/Time.h"

namespace tide {

void AcceleratedMgr::OnUpdate()
{
    for (SpeedUp& speedUp : speedUps)
        if (speedUp.secondsLeft > 0)
            speedUp.secondsLeft -= Time::Delta();
}

void AcceleratedMgr::StartAccelete(AcceleratedType type, float seconds, float mulRate)
{
    speedUps.at(static_cast<std::size_t>(type)) = {mulRate, seconds};
}

} // namespace tide
