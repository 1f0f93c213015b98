/*
 * Draws missions from one fixed table, leaving out the types already taken, and answers from the
 * same table which types can be drawn and with which icon.
 */
#include "screens/missions/RandomMissions.h"

#include "engine/core/Random.h"
#include "framework/tools/ToolMgr.h"
#include "simulation/factory/FactoryMgr.h"

#include <algorithm>

namespace tide::RandomMissions {
namespace {

/// The target is from `least` to `most` times `unit`.
struct Kind {
    MissionType type;
    int least, most;
    int unit;
    std::string_view icon;
};

// ClickAcc, for instance, asks for 5 to 10 times 5, so from 25 to 50 in steps of 5. EarnCash
// covers 600 to 1200 seconds of income.
constexpr Kind Kinds[] = {
    {MissionType::EarnCash, 2, 4, 300, "Mission/Icon_task09"}, // in seconds of income
    {MissionType::CompleteOrder, 3, 5, 1, "Mission/Icon_task13"},
    {MissionType::ClickAcc, 5, 10, 5, "Mission/Icon_task05"},
    {MissionType::OpenChest, 1, 3, 1, "Mission/Icon_task08"},
    {MissionType::UseTimeAcc, 1, 3, 1, "Mission/Icon_task12"},
};

constexpr int LeastDiamonds = 3;
constexpr int MostDiamonds = 5;

} // namespace

Goal Draw(std::span<const MissionType> taken)
{
    std::vector<Kind> candidates;
    for (const Kind& kind : Kinds)
        if (std::ranges::count(taken, kind.type) == 0)
            candidates.push_back(kind);

    // Five kinds less at most three taken leave two or more to choose from. Were none left, at()
    // would throw.
    const Kind& kind = candidates.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size()))));
    const int diamonds = ToolMgr::RangeWithMax(LeastDiamonds, MostDiamonds);
    double target = ToolMgr::RangeWithMax(kind.least, kind.most) * kind.unit;
    // Income is read once, at the draw, so later growth does not raise the target.
    if (kind.type == MissionType::EarnCash)
        target *= FactoryMgr::Instance().CurPerSecondIncome();
    return {kind.type, target, diamonds};
}

bool Includes(MissionType type)
{
    // This works because each kind in the table has an icon path.
    return !Icon(type).empty();
}

std::string_view Icon(MissionType type)
{
    const auto* kind = std::ranges::find(Kinds, type, &Kind::type);
    return kind == std::end(Kinds) ? std::string_view() : kind->icon;
}

} // namespace tide::RandomMissions
