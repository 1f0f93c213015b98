// Typed access to the save. Models write at every change; the store reaches the disk when it is flushed.
//
// A getter gives its default when the key is absent. A number saved where a text is read, or a text that holds a number
// where a number is read, reads as that number; any other value of another type is reset to the default, with a
// warning (`Preferences`). When the stored value does not parse or lies outside the range given, the getter logs the
// key and the value as an error, and saves the default in its place.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/NamedEnum.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// The values that a stored number may have, both ends included: `{0}` is "not negative", `{1, 30}` a card's level.
template <class Number>
struct SaveRange {
    Number least = std::numeric_limits<Number>::lowest();
    Number most = std::numeric_limits<Number>::max();
};

namespace LocalSave {

int GetInt(std::string_view key, int defaultValue = 0, SaveRange<int> range = {});
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0, SaveRange<float> range = {});
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetString(std::string_view key, std::string_view value);
/// Stored as 1 or 0; only 1 reads as true.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

// Stored as text.
double GetDouble(std::string_view key, double defaultValue = 0, SaveRange<double> range = {});
void SetDouble(std::string_view key, double value);
std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0, SaveRange<std::int64_t> range = {});
void SetInt64(std::string_view key, std::int64_t value);
/// Unix seconds written by `SetInt64`, held to the range in which date arithmetic is safe. A clock set before 1970
/// writes negative ones.
std::int64_t GetTimeStamp(std::string_view key, std::int64_t defaultValue = 0);
DateTime GetDate(std::string_view key, DateTime defaultValue);
void SetDate(std::string_view key, DateTime value);
std::vector<int> GetList(std::string_view key);
void SetList(std::string_view key, const std::vector<int>& list);

/// Logs a stored value that its owner cannot use.
void ReportBadValue(std::string_view key, std::string_view value);

/// Stored as its number.
template <NamedEnum E>
void SetEnum(std::string_view key, E value)
{
    SetInt(key, static_cast<int>(value));
}
template <NamedEnum E>
E GetEnum(std::string_view key, E defaultValue)
{
    const auto value = static_cast<E>(GetInt(key, static_cast<int>(defaultValue)));
    if (value == defaultValue || IsEnumMember(value))
        return value;
    ReportBadValue(key, EnumName(value));
    SetEnum(key, defaultValue);
    return defaultValue;
}

bool HasKey(std::string_view key);
/// Flushes the store to disk.
void SaveAll();
void DeleteAll();

} // namespace LocalSave
} // namespace tide
