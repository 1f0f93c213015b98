/*
 * Builds sprite names from a factory's id. The id is folded into a variant number, which the
 * formats write twice, once in the folder and once at the end of the name. Mission icons follow
 * the same rule as upgrade icons.
 */
#include "framework/tools/IconDistributMgr.h"

#include "engine/core/Format.h"
#include "framework/tools/Tool.h"

namespace tide::IconDistributMgr {
namespace {

constexpr int VariantCount = 3;

int Variant(int factoryID)
{
    // Ids 1, 2, 3 and 4 give 1, 2, 3 and 1.
    return Tool::GetRemainder(factoryID, VariantCount);
}

} // namespace

std::string GetBoostIcomPath(int factoryID, AcceleratedType type)
{
    constexpr std::string_view path = "addboost_word0{0}/addBoost_{1}_w0{0}";
    switch (type) {
    case AcceleratedType::GarbageCar:
        return Format(path, Variant(factoryID), "truck");
    case AcceleratedType::ProductCar:
        return Format(path, Variant(factoryID), "car");
    case AcceleratedType::Collect:
        return Format(path, Variant(factoryID), "m");
    }
    // A type without a case above gets an empty name.
    return {};
}

std::string GetUpgradeIcomPath(int factoryID, std::string_view baseName)
{
    if (baseName.find('/') != baseName.npos)
        return std::string(baseName);
    // Id 5 with the name "a" gives "upgrade_word02/a_w02".
    return Format("upgrade_word0{0}/{1}_w0{0}", Variant(factoryID), baseName);
}

std::string GetMissionIcomPath(int factoryID, std::string_view baseName)
{
    return GetUpgradeIcomPath(factoryID, baseName);
}

} // namespace tide::IconDistributMgr
