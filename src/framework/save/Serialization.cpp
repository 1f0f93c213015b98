#include "framework/save/Serialization.h"

#include "engine/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace tide::Serialization {
namespace {

using Json = nlohmann::json;

Json ParseOrDiscard(std::string_view text)
{
    return Json::parse(text, nullptr, false);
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

} // namespace tide::Serialization
