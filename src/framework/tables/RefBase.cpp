/*
 * Keeps the reports of a missing row out of the RefBase templates, whose header then needs no
 * logging include.
 */
#include "framework/tables/RefBase.h"

#include "engine/core/Log.h"

namespace tide::detail {

void LogMissingRow(std::string_view className, int key)
{
    Log::Error("error {} key:{}", className, key);
}

void ThrowMissingRow(std::string_view className, int key)
{
    Fail("error {} key:{}", className, key);
}

} // namespace tide::detail
