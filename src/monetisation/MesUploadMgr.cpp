/*
 * Turns unlock messages from the bus into analytics events. Both kinds share one event name and
 * are told apart by the first value, followed by the factory and, for floors, the floor count.
 */
#include "monetisation/MesUploadMgr.h"

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "monetisation/kit/Kestrane.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

constexpr std::string_view LvUPEvent = "LvUpEvents";
constexpr std::string_view FirstOpenUploadKey = "FIRSTOPENUPLOAD";

} // namespace

void MesUploadMgr::Init()
{
    // Calls the handlers directly for the starting floor and factory. The flag is set after both
    // reports, so a run that stops before it will report them again.
    if (!LocalSave::GetBool(FirstOpenUploadKey)) {
        const int factoryID = FactoryMgr::Instance().CurFactoryID();
        OnFloorUnlock(1, factoryID);
        OnWorldUnlock(factoryID);
        LocalSave::SetBool(FirstOpenUploadKey, true);
    }
    Send::RegisterMsg(SendType::FloorUnlock, this, &MesUploadMgr::OnFloorUnlock);
    Send::RegisterMsg(SendType::WorldUnlock, this, &MesUploadMgr::OnWorldUnlock);
}

void MesUploadMgr::OnFloorUnlock(int floorCount, int factoryID)
{
    Kestrane::TrackCustomEvent(LvUPEvent, Kestrane::Values{"UnlockFloorLV", factoryID, floorCount});
}

void MesUploadMgr::OnWorldUnlock(int factoryID)
{
    Kestrane::TrackCustomEvent(LvUPEvent, Kestrane::Values{"UnlockWorld", factoryID});
}

} // namespace tide
