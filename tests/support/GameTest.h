// A fixture that plays the whole game through the playtest harness, on a save of its own.
#pragma once

#include "engine/ui/Box.h"
#include "playtest/Harness.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace tide {

/// Fails the test if it ends with a logged error that it has not taken.
class GameTest : public testing::Test {
protected:
    ~GameTest() override { EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()); }

    /// Starts as a player who has been through the guide, in that factory, with every window but the main screen
    /// closed. Put anything else that the save should hold into Preferences first.
    void StartPlaying(int factoryID = 1);
    /// Closes whatever lies over the main screen, and lets it fade.
    void CloseWindows();

    static FactoryInfo& Factory() { return FactoryMgr::Instance().RequireCurrentFactory(); }
    static FactoryInfo& Factory(int id) { return FactoryMgr::Instance().factoryDic.at(id); }
    static double Cash() { return CurrencyMgr::Instance().GetCoin(); }
    static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
    /// Takes free levels, with all their reactions, up to `level`.
    static void Raise(LVProfitType type, int level, FactoryInfo& factory = Factory());
    static void UpgradeFully(FactoryInfo& factory = Factory());
    /// Reports enough progress for the three missions on screen to be collected.
    static void MeetMissions();
    /// How many objects at that path are shown.
    static int CountShown(std::string_view path);
    /// The text of the first shown label at that path, else of the first hidden one.
    static std::string TextAt(std::string_view path);
    /// The signs standing in the scene (the buy buttons and the order panel) that show on the screen but lie under one
    /// of the main screen's bars, or in the strip between a bar and the edge of the screen: the top bar, the column of
    /// speed-ups, the mission panel, the buttons at the bottom or the place of the order timer. Each reads "sign under
    /// bar".
    static std::vector<std::string> SignsUnderBars();
    /// The signs that are cut by an edge of the screen, neither whole on it nor wholly off it: the part that shows can
    /// read as another sign. Each reads "sign cut by the edge".
    static std::vector<std::string> SignsCutByTheEdges();
    /// The sign whose name begins so, where it shows on the screen, in pixels from the bottom left.
    static std::optional<Box> SignOnScreen(std::string_view name);
    /// Taps, and waits for the window that this opens or closes to come to rest.
    void TapAndSettle(std::string_view path);

    TempFolder saveFolder;
    playtest::Harness game{{.saveFolder = saveFolder.Path()}};
};

} // namespace tide
