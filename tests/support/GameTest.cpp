#include "support/GameTest.h"

#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Label.h"
#include "framework/bus/ReportMission.h"
#include "framework/windows/WindowMgr.h"
#include "screens/missions/MissionMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"

namespace tide {

void GameTest::StartPlaying(int factoryID)
{
    Preferences::SetInt("HasGuide", 1);
    game.Start();
    for (int id = 2; id <= factoryID; ++id) {
        CurrencyMgr::Instance().AddCoin(FactoryUnlockMgr::UnlockPrice, id - 1);
        FactoryUnlockMgr::Instance().UnlockFactory(id);
    }
    if (factoryID != FactoryMgr::Instance().CurFactoryID() && factoryID != 1) {
        FactoryMgr::Instance().Switch(factoryID);
        game.Run(3);
    }
    CloseWindows();
}

void GameTest::CloseWindows()
{
    const std::vector<std::string> open = WindowMgr::OpenList();
    for (const std::string& name : open) {
        if (name != "BattleWindow")
            WindowMgr::CloseWindow(name);
    }
    game.Run(0.5);
}

void GameTest::Raise(LVProfitType type, int level, FactoryInfo& factory)
{
    while (factory.Lv(type) < level)
        factory.Level(type).Upgrade(true);
}

void GameTest::UpgradeFully(FactoryInfo& factory)
{
    for (int index = 0; index <= static_cast<int>(LVProfitType::WorkerDealSpeed); ++index) {
        const auto type = static_cast<LVProfitType>(index);
        Raise(type, factory.Level(type).refLv.Max, factory);
    }
}

void GameTest::MeetMissions()
{
    for (const MissionInfo& slot : MissionMgr::Instance().GetInfoList())
        ReportMission(slot.Type(), slot.TargetValue());
}

int GameTest::CountShown(std::string_view path)
{
    return static_cast<int>(std::ranges::count_if(playtest::Find(path), &SceneObject::IsShown));
}

std::string GameTest::TextAt(std::string_view path)
{
    return playtest::Require(path).Require<Label>().Text();
}

void GameTest::TapAndSettle(std::string_view path)
{
    game.Tap(path);
    game.Run(0.5);
}

} // namespace tide
