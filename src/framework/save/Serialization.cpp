#include "framework/save/Serialization.h"

#include "engine/core/Numbers.h"
#include "engine/services/SaveFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tide::Serialization {
namespace {

using Json = nlohmann::json;

/// A number beyond a double's range is read as its text, so that it costs only the record that holds it.
Json ParseOrDiscard(std::string_view text)
{
    const std::optional<std::string> quoted = QuoteHugeNumbers(text);
    return Json::parse(quoted ? *quoted : text, nullptr, false);
}

std::optional<std::vector<int>> ReadNumbers(const Json& record, const char* field)
{
    const auto array = record.find(field);
    if (array == record.end() || !array->is_array())
        return std::nullopt;
    std::vector<int> numbers;
    for (const Json& element : *array) {
        const auto number = element.is_number() ? ParseInt(element.dump()) : std::nullopt;
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

/// How an owed reward of each kind is written.
struct OwedField {
    OwedKind kind;
    const char* amount;
    const char* id; ///< null when the kind has none
};

constexpr OwedField OwedFields[] = {
    {OwedKind::Cash, "cash", "world"},
    {OwedKind::Diamonds, "diamonds", nullptr},
    {OwedKind::Pieces, "pieces", "card"},
};

Json OwedRecord(const OwedReward& reward)
{
    const OwedField& field = *std::ranges::find(OwedFields, reward.kind, &OwedField::kind);
    Json record = Json::object({{field.amount, reward.amount}});
    if (field.id)
        record[field.id] = reward.id;
    return record;
}

/// Nothing unless the record is one of the forms, with an amount above 0.
std::optional<OwedReward> ReadOwed(const Json& record)
{
    for (const OwedField& field : OwedFields) {
        const auto amount = record.find(field.amount);
        if (amount == record.end())
            continue;
        const auto id = field.id ? record.find(field.id) : record.end();
        const std::optional<int> idValue = id == record.end() ? std::nullopt : ParseInt(id->dump());
        if (!amount->is_number() || record.size() != (field.id ? 2u : 1u) || (field.id && !idValue))
            return std::nullopt;
        const auto value = amount->get<double>();
        if (!(value > 0 && std::isfinite(value)))
            return std::nullopt;
        return OwedReward{field.kind, value, idValue.value_or(0)};
    }
    return std::nullopt;
}

} // namespace

std::string ToJson(const std::vector<int>& list)
{
    return Json::object({{"target", list}}).dump();
}

std::optional<std::vector<int>> ListFromJson(std::string_view text)
{
    return ReadNumbers(ParseOrDiscard(text), "target");
}

std::string ToJson(const OrderedMap<int, int>& map)
{
    Json record = {{"keys", Json::array()}, {"values", Json::array()}};
    for (const auto& [key, value] : map) {
        record["keys"].push_back(key);
        record["values"].push_back(value);
    }
    return record.dump();
}

std::optional<OrderedMap<int, int>> MapFromJson(std::string_view text)
{
    const Json record = ParseOrDiscard(text);
    const auto keys = ReadNumbers(record, "keys");
    const auto values = ReadNumbers(record, "values");
    if (!keys || !values)
        return std::nullopt;
    OrderedMap<int, int> map;
    for (std::size_t i = 0; i < std::min(keys->size(), values->size()); ++i)
        map[(*keys)[i]] = (*values)[i];
    return map;
}

std::string ToJson(const std::vector<OwedReward>& owed)
{
    Json records = Json::array();
    for (const OwedReward& reward : owed)
        records.push_back(OwedRecord(reward));
    return records.dump();
}

std::string ToJson(const OwedReward& reward)
{
    return OwedRecord(reward).dump();
}

std::optional<std::vector<OwedReward>> OwedFromJson(std::string_view text, std::vector<std::string>& dropped)
{
    const Json records = ParseOrDiscard(text);
    if (!records.is_array())
        return std::nullopt;
    std::vector<OwedReward> owed;
    for (const Json& record : records) {
        if (const std::optional<OwedReward> reward = ReadOwed(record))
            owed.push_back(*reward);
        else
            dropped.push_back(record.dump());
    }
    return owed;
}

} // namespace tide::Serialization
