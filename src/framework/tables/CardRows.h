// The rows of the tables of manager cards and CEOs.
#pragma once

#include "framework/Enums.h"
#include "framework/tables/RefBase.h"

namespace tide {

/// A manager card.
struct RefManagerCard : RefBase<RefManagerCard> {
    static constexpr std::string_view ClassName = "RefManagerCard", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    std::string Name;
    std::string IconStr;
    tide::ManagerCardType ManagerCardType{};
    ManagerCardRarity Rarity{};
    std::string Skills;
    int TargetCount = 0;
    int SpinGet = 0;
    float Prob = 0;
};

/// The pieces that a card of one rarity needs at one level.
struct RefManagerCardLv : RefBase<RefManagerCardLv> {
    static constexpr std::string_view ClassName = "RefManagerCardLv", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    int Level = 0;
    ManagerCardRarity Rarity{};
    int Exp = 0;
};

/// A skill, and how its effect grows with rarity and level.
struct RefManagerCardSkill : RefBase<RefManagerCardSkill> {
    static constexpr std::string_view ClassName = "RefManagerCardSkill", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    ManagerCardSkill Skill{};
    std::string IconStr;
    float Value = 0;
    float RarityMul = 0;
    float LvMul = 0;
    std::string Desc;
};

struct RefCEO : RefBase<RefCEO> {
    static constexpr std::string_view ClassName = "RefCEO", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    std::string Name;
    std::string Skills;
    int Probability = 0;
    int Cost = 0;
    std::string Icon;
    std::string Desc;
    int BuildingID = 0;
    std::string BuildingName;
};

struct RefCEOSkill : RefBase<RefCEOSkill> {
    static constexpr std::string_view ClassName = "RefCEOSkill", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    tide::CEOSkillType CEOSkillType{};
    std::string Desc;
    float Add = 0;
};

} // namespace tide
