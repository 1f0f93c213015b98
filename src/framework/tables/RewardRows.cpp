/*
 * Reads the rows of the chests, missions, sign-in days, shop items, boosts, wheel fields,
 * achievements and tasks. Each LoadByLine only copies cells into fields by column name; no row is
 * checked against another table.
 */
#include "framework/tables/RewardRows.h"

#include "framework/tables/TableLine.h"

namespace tide {

void RefChest::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    ChestRarity = line.GetEnum<tide::ChestRarity>("ChestRarity");
    BaseCost = line.GetInt("BaseCost");
    CardCount = line.GetInt("CardCount");
    MgrCount = line.GetInt("MgrCount");
    CashRewardTime = line.GetInt("CashRewardTime");
    IconStr = line.GetString("IconStr");
}

// A cell that names no member in any of the three enum columns drops the whole mission. An empty
// one does not: it gives the enum's zero value.
void RefMission::LoadByLine(const TableLine& line)
{
    MissionId = line.GetInt("MissionId");
    MissionType = line.GetEnum<tide::MissionType>("MissionType");
    IconStr = line.GetString("IconStr");
    MissionMethod = line.GetEnum<tide::MissionMethod>("MissionMethod");
    FactorId = line.GetInt("FactorId");
    Condition = line.GetInt("Condition");
    Desc = line.GetString("Desc");
    RewardType = line.GetEnum<tide::RewardType>("RewardType");
    RewardValue = line.GetInt("RewardValue");
}

void RefSign::LoadByLine(const TableLine& line)
{
    // Day is also the key. A cell that is no number reads as 0, and the row is then stored under
    // 0.
    Day = line.GetInt("Day");
    RewardType = line.GetEnum<tide::RewardType>("RewardType");
    // Stays a plain number because its meaning depends on RewardType, so it is not checked against
    // ChestRarity here.
    RewardNum = line.GetInt("RewardNum");
}

void RefShop::LoadByLine(const TableLine& line)
{
    ItemId = line.GetInt("ItemId");
    UnLockType = line.GetEnum<tide::UnLockType>("UnLockType");
    ItemType = line.GetEnum<tide::ItemType>("ItemType");
    Param = line.GetInt("Param");
    Value = line.GetInt("Value");
    Desc = line.GetString("Desc");
}

void RefBoost::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    BoostType = line.GetEnum<tide::BoostType>("BoostType");
    // An empty cell gives 0, not a neutral 1, so a row without a multiplier has to say 1 itself.
    Multiple = line.GetFloat("Multiple");
    Time = line.GetInt("Time");
    IconStr = line.GetString("IconStr");
}

void RefSpin::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    RewardType = line.GetEnum<tide::RewardType>("RewardType");
    Value = line.GetInt("Value");
    // Nothing here checks what the probabilities of the rows add up to.
    Probability = line.GetInt("Probability");
}

void RefAchievement::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    WorldID = line.GetInt("WorldID");
    AchievementType = line.GetEnum<tide::AchievementType>("AchievementType");
    Desc = line.GetString("Desc");
    ProductID = line.GetInt("ProductID");
    Condition = line.GetInt("Condition");
    // Fractions in this column and the next need a point: "1.5" reads as 1.5, but "1,5" as 15.
    Profit = line.GetFloat("Profit");
    Difficulty = line.GetFloat("Difficulty");
}

// To be filled, this table needs its own call of RefDataMgr::LoadByText, which names it "task" in
// messages.
void RefTask::LoadByLine(const TableLine& line)
{
    TaskId = line.GetInt("TaskId");
    TaskType = line.GetEnum<tide::TaskType>("TaskType");
    Condition = line.GetInt("Condition");
}

} // namespace tide
