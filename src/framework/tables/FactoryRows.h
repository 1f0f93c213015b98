// The rows of the tables that shape worlds, factories, floors and upgrade levels.
#pragma once

#include "framework/Enums.h"
#include "framework/tables/RefBase.h"

#include <array>

namespace tide {

/// A world and the range of factories in it.
struct RefWorld : RefBase<RefWorld> {
    static constexpr std::string_view ClassName = "RefWorld", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    int WorldID = 0;
    std::string WorldName;
    int StartFactory = 0;
    int EndFactory = 0;
    std::string DescName;
    std::string Desc;
    tide::WorldType WorldType{};

    static constexpr int NoWorld = 100;
    /// The key of the first world that holds the factory, or `NoWorld`.
    static int GetWorldIDByFactoryID(int factoryID);
};

/// The map of a factory.
struct RefMap : RefBase<RefMap> {
    static constexpr std::string_view ClassName = "RefMap", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    std::string MapName;
    bool ShowZoo = false;
    tide::FactoryType FactoryType{};
};

/// The columns that floors and sea collectors share.
struct StationColumns {
    void LoadStation(const TableLine& line);

    int Factory = 0;
    int GrindRate = 0;
    float UnlockTime = 0; ///< whole seconds
    tide::FactoryType FactoryType{};
    int ProductID = 0;
    tide::ProductType ProductType{};
    int TipModel = 0;
};

/// A production floor, by global floor id.
struct RefFloor : RefBase<RefFloor>, StationColumns {
    static constexpr std::string_view ClassName = "RefFloor", KeyColumn = "FloorID";
    void LoadByLine(const TableLine& line);

    int FloorID = 0;
};

/// A sea collector.
struct RefCollect : RefBase<RefCollect>, StationColumns {
    static constexpr std::string_view ClassName = "RefCollect", KeyColumn = "CollectID";
    void LoadByLine(const TableLine& line);

    int CollectID = 0;
};

/// The speed of a product at a level.
struct RefProduct : RefBase<RefProduct> {
    static constexpr std::string_view ClassName = "RefProduct", KeyColumn = "Lv";
    void LoadByLine(const TableLine& line);

    int Lv = 0;
    float Speed = 0;
};

/// How many kinds of product a floor makes, by global floor id.
struct RefProductModel : RefBase<RefProductModel> {
    static constexpr std::string_view ClassName = "RefProductModel", KeyColumn = "Group";
    void LoadByLine(const TableLine& line);

    int Group = 0;
    int numOfType = 0;
};

/// The machine arms of a floor and where they stand along its conveyors, by floor number.
struct RefJXB : RefBase<RefJXB> {
    static constexpr std::string_view ClassName = "RefJXB", KeyColumn = "FloorIndex";
    void LoadByLine(const TableLine& line);

    int FloorIndex = 0;
    int MaxNum = 0;
    float StartRange = 0;
    float OverRange = 0;
    float BoxPos = 0;
    std::array<float, 4> ProductPos{};
    float TimeToProductLine_Worker = 0;

    // Both take a floor number or a global floor id.
    static const RefJXB* GetRef(int floor);
    static const RefJXB& Require(int floor);
};

/// Which set of routes a factory uses.
struct RefLine : RefBase<RefLine> {
    static constexpr std::string_view ClassName = "RefLine", KeyColumn = "FactoryID";
    void LoadByLine(const TableLine& line);

    int LineIndex = 0;
    int FactoryID = 0;
};

/// An upgrade level of one factory. Its value at level n is DescBassValue + n x DescPlusValue.
struct RefLv : RefBase<RefLv> {
    static constexpr std::string_view ClassName = "RefLv", KeyColumn = "Index";
    void LoadByLine(const TableLine& line);

    int Index = 0;
    int FactoryID = 0;
    int BaseCost = 0;
    LVProfitType ProfitType{};
    ManagerCardType managerCardType{};
    ManagerCardSkill managerCardSkill{};
    ManagerCardSkill managerCardSkill_cost{};
    int Max = 0;
    int InitLV = 0;
    float GrindRate = 0;
    bool isFreeFist = false;
    std::string Sprite;
    std::string Desc;
    int DescBassValue = 0;
    int DescPlusValue = 0;

    using RefBase::GetRef;
    /// The first row of that type. Never null: throws when there is none.
    static const RefLv* GetRef(LVProfitType type);
    /// A row for a factory that has none of its own. No card skill applies to it.
    static RefLv CpyRefLv(const RefLv& ori, int factoryID);
    /// What the level does at `lv`, with the cards' share in green.
    std::string GetDescribe(int lv) const;
};

} // namespace tide
