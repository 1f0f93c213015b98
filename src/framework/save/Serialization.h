// Lists and maps of whole numbers, and the rewards still owed, as the JSON text in which they are saved.
#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/save/OwedReward.h"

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

/// [{"cash":5300,"world":1},{"diamonds":10},{"pieces":3,"card":3005}], in the order given.
std::string ToJson(const std::vector<OwedReward>& owed);
/// One record of that array: {"cash":5300,"world":1}.
std::string ToJson(const OwedReward& reward);
/// The records of the array in their order, each one of those forms with an amount above 0. The text of each other
/// record goes into `dropped`. Nothing if the text is not an array.
std::optional<std::vector<OwedReward>> OwedFromJson(std::string_view text, std::vector<std::string>& dropped);

} // namespace tide::Serialization
