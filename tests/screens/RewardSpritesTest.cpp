/*
 * Walks the manager card, skill, chest and mission tables and looks up a sprite for the names they
 * yield. The atlas and the name are joined with a slash to form the key of the lookup. A failed
 * lookup prints that pair and the walk goes on, so one run lists the gaps of all four tables.
 */
#include "cards/ManagerCardMgr.h"
#include "engine/ui/Sprite.h"
#include "framework/tables/RewardRows.h"
#include "framework/tools/IconDistributMgr.h"
#include "screens/missions/MissionMgr.h"
#include "support/FrameworkTest.h"

namespace tide {
namespace {

using RewardSprites = FrameworkTest;

TEST_F(RewardSprites, AllThatTheTablesNameExist)
{
    const auto expect = [](std::string_view atlas, std::string_view name) {
        EXPECT_NE(Sprite::Find(fmt::format("{}/{}", atlas, name)), nullptr) << atlas << '/' << name;
    };
    for (const auto& [index, card] : RefManagerCard::Rows()) {
        expect("UI/charIcon", card.IconStr);
        expect("Char", card.IconStr + "_1");
        expect("UI/charIconBg", ManagerCardMgr::GetRarityBG(card.Rarity));
    }
    for (const auto& [index, skill] : RefManagerCardSkill::Rows())
        expect("UI/skillIcon", skill.IconStr);
    for (const auto& [index, chest] : RefChest::Rows())
        expect("UI", chest.IconStr);
    for (const auto& [index, mission] : RefMission::Rows()) {
        expect("UI", IconDistributMgr::GetMissionIcomPath(mission.FactorId, mission.IconStr));
        // An empty name means there is no icon to look up for this type.
        if (const std::string_view icon = MissionMgr::GetMissionIcon(mission.MissionType); !icon.empty())
            expect("UI", icon);
    }
}

} // namespace
} // namespace tide
