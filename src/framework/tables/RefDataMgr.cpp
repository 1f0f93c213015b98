/*
 * Loads the design tables at start-up, one after another in the order of Loads. Each loader
 * derives the resource name from the row class, fetches the text and has LoadByText fill the
 * RefTable of that class. Until LoadAll has run, lookups in these tables find no rows.
 */
#include "framework/tables/RefDataMgr.h"

#include "engine/core/Log.h"
#include "framework/resources/LocalAssetMgr.h"
#include "framework/tables/CardRows.h"
#include "framework/tables/FactoryRows.h"
#include "framework/tables/RewardRows.h"
#include "framework/tables/TextRows.h"

#include <cctype>

namespace tide {
namespace {

template <class Row>
void Load()
{
    const std::string name = RefDataMgr::TableName(Row::ClassName);
    // A resource that gives no text adds no rows and raises no parse error; the count in the log
    // line below is what shows it.
    RefDataMgr::LoadByText<Row>(LocalAssetMgr::Load_RefData(name).value_or(""));
    Log::Info("LoadTable:<{}> end !!! cnt:{}", name, Row::Rows().size());
}

// clang-format off
constexpr void (*Loads[])() = {
    Load<RefFloor>, Load<RefCollect>, Load<RefProduct>, Load<RefProductModel>, Load<RefUnits>, Load<RefWorld>,
    Load<RefMap>, Load<RefCEO>, Load<RefCEOSkill>, Load<RefBoost>, Load<RefShop>, Load<RefMission>, Load<RefSpin>,
    Load<RefManagerCard>, Load<RefManagerCardLv>, Load<RefManagerCardSkill>, Load<RefAchievement>, Load<RefLv>,
    Load<RefJXB>, Load<RefLine>, Load<RefChest>, Load<RefSign>,
};
// clang-format on

} // namespace

Routine RefDataMgr::Init()
{
    Log::Info("RefDataMgr Init Start!!!");
    co_await Wait::NextFrame(); // the loading window is drawn first; the tables together take less than a frame
    LoadAll();
    Log::Info("RefDataMgr Init End!!!");
}

// A new row class must also be entered in Loads, or its table is not filled here.
void RefDataMgr::LoadAll()
{
    for (const auto load : Loads)
        load();
}

std::string RefDataMgr::TableName(std::string_view className)
{
    // The first three letters are cut unchecked, so each ClassName must begin with "Ref": "RefJXB"
    // gives "jxb".
    std::string name(className.substr(std::string_view("Ref").size()));
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(letter));
    return name;
}

} // namespace tide
