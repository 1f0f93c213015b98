/*
 * Keeps one highest value per mission type in the local save, under a key that also carries the
 * world unless all worlds share the type.
 */
#include "screens/missions/MissionRecord.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "framework/save/LocalSave.h"

namespace tide::MissionRecord {
namespace {

std::string SaveKey(MissionType type, int worldID)
{
    return IsSharedByWorlds(type) ? EnumName(type) : Format("{0}_{1}", type, worldID);
}

} // namespace

double Get(MissionType type, int worldID)
{
    return LocalSave::GetDouble(SaveKey(type, worldID), 0, {0});
}

void Report(MissionType type, int worldID, double value)
{
    // Only a higher value is written, so a report never lowers the record.
    if (value > Get(type, worldID))
        LocalSave::SetDouble(SaveKey(type, worldID), RoundHalfEven(value));
}

} // namespace tide::MissionRecord
