#include "support/GameTest.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "framework/bus/ReportMission.h"
#include "framework/windows/WindowMgr.h"
#include "screens/missions/MissionMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "views/camera/ClearFraming.h"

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

std::vector<std::string> GameTest::SignsUnderBars()
{
    static constexpr std::string_view bars[] = {"Top/Btn_map",
                                                "Top/TopPanel",
                                                "Top/Btn_settings",
                                                "Top/TopLayout/AD_Up",
                                                "Top/TopLayout/Mission/bg",
                                                "Bottom/LeftBottom/Order",
                                                "Bottom/LeftBottom/Btns",
                                                "Bottom/btnDoubleRV",
                                                "Bottom/RightBottom/BtnManagers/bg",
                                                "Bottom/RightBottom/BtnChest/bg",
                                                "Bottom/LeftBottom/Order/Image"};
    std::vector<std::pair<std::string_view, Box>> covered;
    for (const std::string_view bar : bars) {
        const SceneObject& object = playtest::Require(fmt::format("Win_BattleWindow/Root/{}", bar));
        const bool orderTimer = bar.ends_with("Image"); // shown once an order is accepted
        if (object.IsShown() || (orderTimer && object.Parent()->IsShown()))
            covered.emplace_back(bar, Ui::ScreenBox(object).value());
    }
    const Box screen{Vec2(0), Screen::Size()};
    std::vector<std::string> hidden;
    for (const SceneObject* sign : playtest::Require("Unlock_UIs(Clone)").Children()) {
        const std::optional<Box> box = ShownScreenBox(*sign);
        if (!box || box->Overlap(screen).IsEmpty())
            continue;
        for (const auto& [bar, barBox] : covered) {
            if (!box->Overlap(barBox).IsEmpty())
                hidden.push_back(fmt::format("{} under {}", sign->Name(), bar));
        }
    }
    return hidden;
}

std::optional<Box> GameTest::SignOnScreen(std::string_view name)
{
    for (const SceneObject* sign : playtest::Require("Unlock_UIs(Clone)").Children()) {
        if (sign->Name().starts_with(name) && sign->IsShown())
            return ShownScreenBox(*sign);
    }
    return std::nullopt;
}

void GameTest::TapAndSettle(std::string_view path)
{
    game.Tap(path);
    game.Run(0.5);
}

} // namespace tide
