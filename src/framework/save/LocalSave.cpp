#include "framework/save/LocalSave.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/services/Preferences.h"
#include "framework/save/Serialization.h"

#include <fmt/format.h>

namespace tide::LocalSave {
namespace {

void Write(std::string_view key, int value)
{
    SetInt(key, value);
}
void Write(std::string_view key, float value)
{
    SetFloat(key, value);
}
void Write(std::string_view key, double value)
{
    SetDouble(key, value);
}
void Write(std::string_view key, std::int64_t value)
{
    SetInt64(key, value);
}
void Write(std::string_view key, DateTime value)
{
    SetDate(key, value);
}
void Write(std::string_view key, const std::vector<int>& value)
{
    SetList(key, value);
}

/// Logs the stored value and saves the default in its place, which is what the game goes on with, so that the next
/// start does not tell it again.
template <class Value>
Value Reset(std::string_view key, std::string_view stored, const Value& defaultValue)
{
    ReportBadValue(key, stored);
    Write(key, defaultValue);
    return defaultValue;
}

template <class Number>
Number Checked(std::string_view key, Number value, Number defaultValue, SaveRange<Number> range)
{
    if (value == defaultValue || (value >= range.least && value <= range.most))
        return value;
    return Reset(key, fmt::to_string(value), defaultValue);
}

template <class Value, class Parser>
Value Parsed(std::string_view key, Value defaultValue, Parser parse)
{
    const std::string text = GetString(key);
    if (text.empty())
        return defaultValue;
    if (const std::optional<Value> value = parse(text))
        return *value;
    return Reset(key, text, defaultValue);
}

} // namespace

int GetInt(std::string_view key, int defaultValue, SaveRange<int> range)
{
    return Checked(key, Preferences::GetInt(key, defaultValue), defaultValue, range);
}

float GetFloat(std::string_view key, float defaultValue, SaveRange<float> range)
{
    return Checked(key, Preferences::GetFloat(key, defaultValue), defaultValue, range);
}

std::string GetString(std::string_view key, std::string_view defaultValue)
{
    return Preferences::GetString(key, defaultValue);
}

double GetDouble(std::string_view key, double defaultValue, SaveRange<double> range)
{
    return Checked(key, Parsed(key, defaultValue, ParseDouble), defaultValue, range);
}

std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue, SaveRange<std::int64_t> range)
{
    return Checked(key, Parsed(key, defaultValue, ParseInt64), defaultValue, range);
}

std::int64_t GetTimeStamp(std::string_view key, std::int64_t defaultValue)
{
    return GetInt64(key, defaultValue, {DateTime::MinUnixSeconds, DateTime::MaxUnixSeconds});
}

bool GetBool(std::string_view key, bool defaultValue)
{
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}
DateTime GetDate(std::string_view key, DateTime defaultValue)
{
    return Parsed(key, defaultValue, DateTime::Parse);
}
std::vector<int> GetList(std::string_view key)
{
    return Parsed(key, std::vector<int>(), Serialization::ListFromJson);
}

void SetInt(std::string_view key, int value)
{
    Preferences::SetInt(key, value);
}
void SetFloat(std::string_view key, float value)
{
    Preferences::SetFloat(key, value);
}
void SetString(std::string_view key, std::string_view value)
{
    Preferences::SetString(key, value);
}
void SetBool(std::string_view key, bool value)
{
    SetInt(key, value ? 1 : 0);
}
void SetDouble(std::string_view key, double value)
{
    SetString(key, fmt::to_string(value));
}
void SetInt64(std::string_view key, std::int64_t value)
{
    SetString(key, fmt::to_string(value));
}
void SetDate(std::string_view key, DateTime value)
{
    SetString(key, value.ToText());
}
void SetList(std::string_view key, const std::vector<int>& list)
{
    SetString(key, Serialization::ToJson(list));
}

void ReportBadValue(std::string_view key, std::string_view value)
{
    Log::Error("The save holds \"{}\" under \"{}\", which cannot be used; taking the default", value, key);
}

bool HasKey(std::string_view key)
{
    return Preferences::HasKey(key);
}
void SaveAll()
{
    Preferences::Flush();
}
void DeleteAll()
{
    Preferences::DeleteAll();
}

} // namespace tide::LocalSave
