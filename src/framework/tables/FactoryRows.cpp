/*
 * Reads the rows that describe worlds, factories, floors and upgrade levels, and answers the
 * lookups that need more than a key. RefJXB reduces a global floor id to a floor number before it
 * searches, RefWorld searches by a range of factories, and RefLv by profit type. RefLv also makes
 * rows for factories that lack their own and writes the text of a level, for which it asks
 * RefWorld for the world and a framework hook for the effect of the cards.
 */
#include "framework/tables/FactoryRows.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Hooks.h"
#include "framework/tables/TableLine.h"
#include "framework/tools/Tool.h"

namespace tide {
namespace {

constexpr int FloorsPerFactory = 5;
// Copies for different factories keep apart as long as the original indices differ by less than
// this. Another stride would give the copies new indices, and values saved under the old ones
// would no longer be found.
constexpr int CopiedIndexStride = 18; // the index of a copied level is part of its save key

int FloorNumber(int floorID)
{
    return Tool::GetRemainder(floorID, FloorsPerFactory);
}

} // namespace

void RefWorld::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    WorldID = line.GetInt("WorldID");
    // Here and in some rows below, the column is not named like the field. The text must match the
    // table's header: a wrong name is only logged, and leaves the field empty or zero.
    WorldName = line.GetString("MapName");
    StartFactory = line.GetInt("StartFactory");
    EndFactory = line.GetInt("EndFactory");
    DescName = line.GetString("DescName");
    Desc = line.GetString("Desc");
    WorldType = line.GetEnum<tide::WorldType>("WorldType");
}

void RefMap::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    MapName = line.GetString("MapName");
    ShowZoo = line.GetBool("ShowZoo");
    FactoryType = line.GetEnum<tide::FactoryType>("FactoryType");
}

// Reads only the shared columns. RefFloor and RefCollect each read their own id first, since it
// stands in a different column.
void StationColumns::LoadStation(const TableLine& line)
{
    Factory = line.GetInt("Factory");
    GrindRate = line.GetInt("GrindRate");
    UnlockTime = static_cast<float>(line.GetInt("UnlockTime"));
    FactoryType = line.GetEnum<tide::FactoryType>("FactoryType");
    ProductID = line.GetInt("ProductID");
    ProductType = line.GetEnum<tide::ProductType>("ProductType");
    TipModel = line.GetInt("TipModel");
}

void RefFloor::LoadByLine(const TableLine& line)
{
    FloorID = line.GetInt("FloorID");
    LoadStation(line);
}

void RefCollect::LoadByLine(const TableLine& line)
{
    CollectID = line.GetInt("CollectID");
    LoadStation(line);
}

void RefProduct::LoadByLine(const TableLine& line)
{
    Lv = line.GetInt("Lv");
    Speed = line.GetFloat("Speed");
}

void RefProductModel::LoadByLine(const TableLine& line)
{
    Group = line.GetInt("Group");
    numOfType = line.GetInt("NumOfType");
}

void RefJXB::LoadByLine(const TableLine& line)
{
    FloorIndex = line.GetInt("FloorIndex");
    MaxNum = line.GetInt("MaxNum");
    StartRange = line.GetFloat("StartRange");
    OverRange = line.GetFloat("EndRange");
    BoxPos = line.GetFloat("BoxPos");
    // The columns count from 1 and the array from 0: ProductPos_1 to ProductPos_4 fill elements 0
    // to 3.
    for (std::size_t i = 0; i < ProductPos.size(); ++i)
        ProductPos[i] = line.GetFloat(Format("ProductPos_{0}", i + 1));
    TimeToProductLine_Worker = line.GetFloat("TimeToProductLine_Worker");
}

void RefLine::LoadByLine(const TableLine& line)
{
    LineIndex = line.GetInt("LineIndex");
    FactoryID = line.GetInt("FactoryID");
}

void RefLv::LoadByLine(const TableLine& line)
{
    Index = line.GetInt("Index");
    FactoryID = line.GetInt("FactoryID");
    BaseCost = line.GetInt("BaseCost");
    ProfitType = line.GetEnum<LVProfitType>("LVProfitType");
    managerCardType = line.GetEnum<ManagerCardType>("ManagerCardType");
    managerCardSkill = line.GetEnum<ManagerCardSkill>("ManagerCardSkill");
    managerCardSkill_cost = line.GetEnum<ManagerCardSkill>("ManagerCardSkill_Cost");
    Max = line.GetInt("Max");
    InitLV = line.GetInt("InitLV");
    GrindRate = line.GetFloat("GrindRate");
    isFreeFist = line.GetBool("isFreeFist");
    Sprite = line.GetString("Sprite");
    Desc = line.GetString("Desc");
    DescBassValue = line.GetInt("BaseValue");
    DescPlusValue = line.GetInt("PerUpLv");
}

// Both ends of a range belong to the world, so a world from 6 to 10 holds factories 6 and 10.
// Where ranges overlap, the earlier row wins. No world may have NoWorld as its Index, or callers
// could not tell it from a failed search.
int RefWorld::GetWorldIDByFactoryID(int factoryID)
{
    for (const auto& [key, world] : Rows())
        if (world.StartFactory <= factoryID && factoryID <= world.EndFactory)
            return world.Index;
    return NoWorld;
}

const RefJXB* RefJXB::GetRef(int floor)
{
    // The RefBase:: is needed: a plain GetRef would find this same method and call itself without
    // end.
    return RefBase::GetRef(FloorNumber(floor));
}
const RefJXB& RefJXB::Require(int floor)
{
    return RefBase::Require(FloorNumber(floor));
}

// Goes through the rows in the table's order and ignores their factory, so with several rows of
// one type the first one wins. The overload that takes a key logs and gives null instead of
// throwing.
const RefLv* RefLv::GetRef(LVProfitType type)
{
    for (const auto& [key, row] : Rows())
        if (row.ProfitType == type)
            return &row;
    Fail("error RefLv type:{}", EnumName(type));
}

// The copy is returned by value and not added to the table, so GetRef does not find it by its new
// index. An original with index 3 copied for factory 2 gets 3 + 2 x 18 = 39.
RefLv RefLv::CpyRefLv(const RefLv& ori, int factoryID)
{
    RefLv copy = ori;
    copy.FactoryID = factoryID;
    copy.Index = ori.Index + factoryID * CopiedIndexStride;
    // Without a card type, GetDescribe also leaves out the green part.
    copy.managerCardType = ManagerCardType::None;
    copy.managerCardSkill = copy.managerCardSkill_cost = ManagerCardSkill::None;
    return copy;
}

std::string RefLv::GetDescribe(int lv) const
{
    // The product is taken in 64 bits, since a high level times a large step can exceed an int:
    // 100000 x 50000 is 5000000000. With base 10 and step 5, level 3 gives 25.
    const auto value = static_cast<float>(DescBassValue + std::int64_t{lv} * DescPlusValue);
    std::string text = Format(Desc, value);
    if (managerCardType != ManagerCardType::None) {
        const int world = RefWorld::GetWorldIDByFactoryID(FactoryID);
        // The effect is a share of the value, not an amount: 0.2 on a value of 25 shows as +5. A
        // factory outside the worlds passes NoWorld to the hook.
        const float effect = FrameworkHooks::Instance().skillEffect(world, managerCardType, managerCardSkill);
        text += Format("<color=green>(+{0})</color>", effect * value);
    }
    return text;
}

} // namespace tide
