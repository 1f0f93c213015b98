// Lists and maps of whole numbers as the JSON text in which they are saved.
#pragma once

#include "engine/core/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide::Serialization {

/// {"target":[3,5]}
std::string ToJson(const std::vector<int>& list);
std::optional<std::vector<int>> ListFromJson(std::string_view text);

/// {"keys":[1,2],"values":[10,20]}. On reading, a key or value without its partner is dropped.
std::string ToJson(const OrderedMap<int, int>& map);
std::optional<OrderedMap<int, int>> MapFromJson(std::string_view text);

} // namespace tide::Serialization
