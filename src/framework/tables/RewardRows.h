// The rows of the tables of chests, missions, the shop and the other rewards.
#pragma once

#include "framework/Enums.h"
#include "framework/tables/RefBase.h"

namespace tide {

/// A chest: its price and what it holds.
struct RefChest : RefBase<RefChest> {
    static constexpr std::string_view ClassName = "RefChest", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    tide::ChestRarity ChestRarity{};
    int BaseCost = 0;
    int CardCount = 0;
    int MgrCount = 0;
    int CashRewardTime = 0;
    std::string IconStr;
};

/// A mission and its target.
struct RefMission : RefBase<RefMission> {
    static constexpr std::string_view ClassName = "RefMission", KeyColumn = "MissionId";
    void LoadByLine(const TableLine& line);

    int MissionId = 0;
    tide::MissionType MissionType{};
    std::string IconStr;
    tide::MissionMethod MissionMethod{};
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    tide::RewardType RewardType{};
    int RewardValue = 0;
};

/// A day of the sign-in. For a chest, RewardNum is a `ChestRarity`.
struct RefSign : RefBase<RefSign> {
    static constexpr std::string_view ClassName = "RefSign", KeyColumn = "Day";
    void LoadByLine(const TableLine& line);

    int Day = 0;
    tide::RewardType RewardType{};
    int RewardNum = 0;
};

/// An item of the shop.
struct RefShop : RefBase<RefShop> {
    static constexpr std::string_view ClassName = "RefShop", KeyColumn = "ItemId";
    void LoadByLine(const TableLine& line);

    int ItemId = 0;
    tide::UnLockType UnLockType{};
    tide::ItemType ItemType{};
    int Param = 0;
    int Value = 0;
    std::string Desc;
};

/// A timed income multiplier.
struct RefBoost : RefBase<RefBoost> {
    static constexpr std::string_view ClassName = "RefBoost", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    tide::BoostType BoostType{};
    float Multiple = 0;
    int Time = 0;
    std::string IconStr;
};

/// A field of the prize wheel.
struct RefSpin : RefBase<RefSpin> {
    static constexpr std::string_view ClassName = "RefSpin", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    tide::RewardType RewardType{};
    int Value = 0;
    int Probability = 0;
};

struct RefAchievement : RefBase<RefAchievement> {
    static constexpr std::string_view ClassName = "RefAchievement", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    int WorldID = 0;
    tide::AchievementType AchievementType{};
    std::string Desc;
    int ProductID = 0;
    int Condition = 0;
    float Profit = 0;
    float Difficulty = 0;
};

/// A task that unlocks a shop item. The table is not among those loaded at start-up.
struct RefTask : RefBase<RefTask> {
    static constexpr std::string_view ClassName = "RefTask", KeyColumn = "TaskId";
    void LoadByLine(const TableLine& line);

    int TaskId = 0;
    tide::TaskType TaskType{};
    int Condition = 0;
};

} // namespace tide
