// The game's things as the driver's replies tell them.
#pragma once

#include "playtest/Harness.h"

#include <nlohmann/json.hpp>

namespace tide::playtest {

using Json = nlohmann::ordered_json;

Json Describe(const std::vector<SceneObject*>& objects);
Json Describe(const std::vector<LogLine>& lines);
Json DescribePreferences();
/// One line of outline: Root{Title='Shop', -Badge, Row{Buy}}, where "-" marks an inactive object.
std::string DescribeTree(const SceneObject& object);

} // namespace tide::playtest
