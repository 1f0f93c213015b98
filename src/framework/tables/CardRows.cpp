/*
 * Fills the rows of the card and CEO tables from a line of text, one field per named cell.
 * RefDataMgr makes a fresh row, calls LoadByLine on it and then stores it under the value of its
 * KeyColumn. A number or text whose column is missing is logged and becomes zero or empty, while
 * an enum cell that names no member throws, so that the whole row is skipped.
 */
#include "framework/tables/CardRows.h"

#include "framework/tables/TableLine.h"

namespace tide {

void RefManagerCard::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    Name = line.GetString("Name");
    IconStr = line.GetString("IconStr");
    // The tide:: is needed because the field of the same name hides the enum inside this method.
    ManagerCardType = line.GetEnum<tide::ManagerCardType>("ManagerCardType");
    Rarity = line.GetEnum<ManagerCardRarity>("Rarity");
    Skills = line.GetString("Skills");
    TargetCount = line.GetInt("TargetCount");
    SpinGet = line.GetInt("SpinGet");
    Prob = line.GetFloat("Prob");
}

void RefManagerCardLv::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    Level = line.GetInt("Level");
    Rarity = line.GetEnum<ManagerCardRarity>("Rarity");
    Exp = line.GetInt("Exp");
}

void RefManagerCardSkill::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    Skill = line.GetEnum<ManagerCardSkill>("Skill");
    IconStr = line.GetString("IconStr");
    Value = line.GetFloat("Value");
    RarityMul = line.GetFloat("RarityMul");
    LvMul = line.GetFloat("LvMul");
    Desc = line.GetString("Desc");
}

void RefCEO::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    Name = line.GetString("Name");
    Skills = line.GetString("Skills");
    Probability = line.GetInt("Probability");
    Cost = line.GetInt("Cost");
    Icon = line.GetString("Icon");
    Desc = line.GetString("Desc");
    BuildingID = line.GetInt("BuildingID");
    BuildingName = line.GetString("BuildingName");
}

void RefCEOSkill::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    CEOSkillType = line.GetEnum<tide::CEOSkillType>("CEOSkillType");
    Desc = line.GetString("Desc");
    Add = line.GetFloat("Add");
}

} // namespace tide
