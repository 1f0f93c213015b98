/*
 * Holds for each world a table of departments by skills, with the summed effects of the cards that
 * have a position there. Init fills the tables and then listens: a changed assignment recomputes
 * one department, an upgrade recomputes everything. GetProfit only reads a cell, so a change of
 * any other kind shows up only after refrsh or refrshAll is called.
 */
#include "cards/ManagerCardReader.h"

#include "cards/ManagerCardMgr.h"
#include "framework/bus/Send.h"
#include "framework/tables/FactoryRows.h"

#include <algorithm>

namespace tide {
namespace {

using enum ManagerCardSkill;

// These three lists decide which skills are summed at all. A skill added to a department's cards
// has no effect through GetProfit until it is listed here.
constexpr ManagerCardSkill GatheringSkills[] = {Efficient, Capacity, SpeedCost, CapacityCost};
constexpr ManagerCardSkill OfficeSkills[] = {OrderReward, OrderExtension, EpicOrder,  ClickEfficient, VehicleSpeed,
                                             TruckSpeed,  ForkliftSpeed,  BrickPrice, PriceCost,      MissionReward};
constexpr ManagerCardSkill MachineSkills[] = {ForkliftCapacity, MachineCapacity, ForkliftCapacityCost,
                                              MachineCapacityCost};

// The departments that refrshAll walks through; one left out would be refreshed only by a message
// that names it.
constexpr ManagerCardType Departments[] = {ManagerCardType::AutoArea, ManagerCardType::Machine, ManagerCardType::Office,
                                           ManagerCardType::Port};

float SumOfCardsAtWork(int worldID, ManagerCardType type, ManagerCardSkill skill)
{
    float sum = 0;
    // Only cards with a position in this world count. Two placed cards with 0.1 and 0.05 and a
    // third without a position give 0.15; a department without cards gives 0.
    if (const ManagerCardGroup* cards = ManagerCardMgr::Instance().GetGroup(type, worldID))
        for (const ManagerCardInfo* card : *cards)
            if (card->GetAssignID(worldID) != 0)
                sum += card->GetSkillEffect(skill);
    return sum;
}

} // namespace

void ManagerCardReader::Init()
{
    worlds.clear();
    // The empty braces set every effect to 0. Cells outside a department's skill list are never
    // written later and so stay 0.
    for (const auto& [index, row] : RefWorld::Rows())
        worlds.push_back({RefWorld::GetWorldIDByFactoryID(index), {}});
    RefreshEveryWorld();
    Send::RegisterMsg(SendType::MgrCardAssignChange, this, &ManagerCardReader::OnMgrCardAssignChange);
    Send::RegisterMsg(SendType::MgrCardUpgrade, this, &ManagerCardReader::RefreshEveryWorld);
}

float ManagerCardReader::GetProfit(int worldID, ManagerCardType type, ManagerCardSkill skill) const
{
    const auto world = std::ranges::find(worlds, worldID, &WorldManagerCardReader::worldID);
    const auto row = static_cast<std::size_t>(type);
    const auto column = static_cast<std::size_t>(skill);
    // The casts are unsigned, so a negative enum value becomes a huge index and fails the same
    // bounds check as one that is too large.
    return world != worlds.end() && row < TypeCount && column < SkillCount ? world->effects[row][column] : 0;
}

void ManagerCardReader::refrshAll(int worldID)
{
    for (const ManagerCardType type : Departments)
        refrsh(worldID, type);
}

void ManagerCardReader::refrsh(int worldID, ManagerCardType type)
{
    const auto world = std::ranges::find(worlds, worldID, &WorldManagerCardReader::worldID);
    if (world == worlds.end())
        return;
    // Each cell is recomputed from the cards and overwritten, not added to, so repeated calls do
    // no harm.
    for (const ManagerCardSkill skill : SkillsOf(type))
        world->effects[static_cast<std::size_t>(type)][static_cast<std::size_t>(skill)] =
            SumOfCardsAtWork(worldID, type, skill);
}

std::span<const ManagerCardSkill> ManagerCardReader::SkillsOf(ManagerCardType type)
{
    switch (type) {
    case ManagerCardType::Port:
    case ManagerCardType::AutoArea:
        return GatheringSkills;
    case ManagerCardType::Office:
        return OfficeSkills;
    case ManagerCardType::Machine:
        return MachineSkills;
    default:
        return {};
    }
}

void ManagerCardReader::OnMgrCardAssignChange(ManagerCardType type)
{
    // The message names the department but not the world, so that department is refreshed in all
    // of them.
    for (const WorldManagerCardReader& world : worlds)
        refrsh(world.worldID, type);
}

void ManagerCardReader::RefreshEveryWorld()
{
    // The upgrade message does not say which card rose, so everything is summed again.
    for (const WorldManagerCardReader& world : worlds)
        refrshAll(world.worldID);
}

} // namespace tide
