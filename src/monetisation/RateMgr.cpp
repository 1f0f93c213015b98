/*
 * Waits for the floor-unlock message and opens the rating window once, with the answer kept in the
 * local save.
 */
#include "monetisation/RateMgr.h"

#include "engine/services/OutsideServices.h"
#include "framework/save/LocalSave.h"
#include "monetisation/RateWindow.h"

namespace tide {
namespace {

constexpr std::string_view HasRateKey = "HasRate";
constexpr int AskingFloor = 2;

} // namespace

void RateMgr::Init()
{
    hasRate = LocalSave::GetBool(HasRateKey);
    Send::RegisterMsg(SendType::FloorUnlock, this, &RateMgr::ShowRateWindow);
}

void RateMgr::ShowRate()
{
    OutsideServices::Instance().ratingDialog->Show();
}

void RateMgr::ShowRateWindow(int floorCount)
{
    // The floor test comes first: a count of 3 returns before `exchange` can mark the player as
    // asked.
    if (floorCount != AskingFloor || std::exchange(hasRate, true))
        return;
    LocalSave::SetBool(HasRateKey, true);
    WindowMgr::OpenWindow<RateWindow>();
}

} // namespace tide
