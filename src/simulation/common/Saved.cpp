/*
 * Keeps values in step with the save: a `SavedInt` is read once, when it is built, and served from
 * memory, while each `Set` is written through.
 */
#include "simulation/common/Saved.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace tide {

SavedInt::SavedInt(std::string key, int fallback, SaveRange<int> range)
    : key(std::move(key)), value(LocalSave::GetInt(this->key, fallback, range))
{
}

void SavedInt::Set(int newValue)
{
    value = newValue;
    LocalSave::SetInt(key, value);
}

void SavedInt::KeepWithin(int low, int high, std::optional<int> putBack)
{
    // With limits 0 to 5, -2 becomes 0 and 9 becomes 5; a `putBack` of 1 turns 9 into 1 but leaves
    // -2 at 0.
    const int kept = value > high ? putBack.value_or(high) : std::max(low, value);
    if (kept == value)
        return;
    Log::Error("The saved {} is {}, outside {} to {}; using {}", key, value, low, high, kept);
    Set(kept); // so that the next start tells nothing
}

double LoadAmount(const std::string& key)
{
    return LocalSave::GetDouble(key, 0, {.least = 0});
}

void SaveAmount(const std::string& key, double amount)
{
    LocalSave::SetString(key, FormatNumber(amount, "0"));
}

} // namespace tide
