// The sprite names of icons that look different in each of the three model variants of a factory.
#pragma once

#include "framework/Enums.h"

#include <string>
#include <string_view>

namespace tide::IconDistributMgr {

std::string GetBoostIcomPath(int factoryID, AcceleratedType type);
/// A name that holds a "/" is a whole path, the same in every variant.
std::string GetUpgradeIcomPath(int factoryID, std::string_view baseName);
std::string GetMissionIcomPath(int factoryID, std::string_view baseName);

} // namespace tide::IconDistributMgr
