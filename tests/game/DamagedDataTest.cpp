// The whole game on a save with one bad value or written by hand, and on assets with one file cut short.
#include "autoplay/RandomPlayer.h"
#include "engine/core/Assets.h"
#include "engine/core/WallClock.h"
#include "engine/services/Preferences.h"
#include "guide/GuideMgr.h"
#include "screens/sign_in/SignMgr.h"
#include "support/GameTest.h"

#include <filesystem>
#include <limits>
#include <regex>

namespace tide {
namespace {

using Save = std::map<std::string, Preferences::Value>;

void Put(const std::string& key, const Preferences::Value& value)
{
    if (const int* whole = std::get_if<int>(&value))
        Preferences::SetInt(key, *whole);
    else if (const float* real = std::get_if<float>(&value))
        Preferences::SetFloat(key, *real);
    else
        Preferences::SetString(key, std::get<std::string>(value));
}

struct Damage {
    const char* name;
    Preferences::Value forInt, forFloat, forText;
};

const Damage Damages[] = {
    {"Rubbish", "\x01{[", "\x01{[", "\x01{[nan"},
    {"WrongType", 2.5f, "x", -7}, // a number of the wrong type that means something is read as one of the right type
    {"Negative", -7, -7000.f, "-7000"},
    {"Huge", 2147483647, 3e38f, "9e307"},
};

/// The values of one record stand or fall together: an order, a mission group, the cards with their positions.
std::string RecordOf(const std::string& key)
{
    static const std::regex record("Order|Mission|Mgr(?=Card)|Assign|Chest|DoubleLastDate|Sign|Offline");
    std::smatch found;
    if (!std::regex_search(key, found, record))
        return key;
    return found[0] == "Assign" ? "Mgr" : found[0] == "DoubleLastDate" ? "Chest" : found.str();
}

class SaveTest : public GameTest {
protected:
    /// What the save holds once the game has started on `save`.
    Save StartOn(const Save& save)
    {
        game.Reset();
        WallClock::Set(playtest::Settings().now);
        Preferences::DeleteAll();
        for (const auto& [key, value] : save)
            Put(key, value);
        game.Start();
        return Preferences::All();
    }
};

class DamagedSave : public SaveTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, PlaysOnAndKeepsTheOtherValues)
{
    playtest::RandomPlayer(game, 4).Play(500);
    game.Quit();
    const Save sound = Preferences::All();
    const Save afterSoundStart = StartOn(sound);

    std::set<std::string> kindsTried; // one level or card stands for all
    for (const auto& [key, value] : sound) {
        if (!kindsTried.insert(std::regex_replace(key, std::regex("[0-9]+"), "#")).second)
            continue;
        SCOPED_TRACE(key);
        Save damaged = sound;
        damaged[key] = std::array{GetParam().forInt, GetParam().forFloat, GetParam().forText}[value.index()];
        const Save after = StartOn(damaged);
        for (const auto& [other, kept] : sound) {
            if (RecordOf(other) != RecordOf(key) && afterSoundStart.at(other) == kept) {
                EXPECT_EQ(after.at(other), kept) << other;
            }
        }

        game.TakeLog(); // the bad value is reported once; from then on the game plays as ever
        game.Run(4, 1.f / 3);
        game.Away(600);
        game.Run(1, 1.f / 3);
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
        EXPECT_TRUE(std::isfinite(Cash()) && Cash() >= 0 && std::isfinite(Diamonds()) && Diamonds() >= 0);

        game.Quit();
        StartOn(Preferences::All());
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "what took the bad value's place is saved";
    }
}

TEST_P(DamagedSave, StillSellsAndDeliversOrders)
{
    StartPlaying();
    game.Run(1); // the first real offer
    Factory().orderInfo.AcceptOrder();
    game.Quit();
    const Save sound = Preferences::All();
    for (const char* key : {"1_OrderCurBrick", "1_OrderRemainTime", "1_OrderLeftHasBox", "1_WaterPoolHasStore"}) {
        SCOPED_TRACE(key);
        Save damaged = sound;
        damaged[key] = key == std::string_view("1_WaterPoolHasStore") ? GetParam().forFloat : GetParam().forInt;
        StartOn(damaged);
        game.TakeLog();
        Factory().orderInfo.AddMinute();
        EXPECT_TRUE(game.RunUntil([] { return Factory().orderLeftInfo.HasBox() > 0; }, 400, 1.f / 3));
        EXPECT_GT(Cash(), 0);
        EXPECT_LT(Factory().orderLeftInfo.HasBox(), 10);
    }
}

// A lift's bin above all that a save may hold is put back as a full bin, which pours at its next piece, as a bin that
// was pouring when the game ended does. Neither the grabbers in flight on screen nor a batch off screen carry it past
// what a save may hold, so a save made at its fullest is taken as it stands by the next start.
TEST_F(SaveTest, ALiftsBinMendedFromADamagedSaveIsNeverCarriedPastWhatASaveMayHold)
{
    StartPlaying();
    for (const int id : {1, 2})
        Raise(LVProfitType::LiftUnlock, 1, Factory(id));
    game.Quit();
    const Save sound = Preferences::All();
    for (const int id : {1, 2}) { // on screen, and off it
        const std::string key = fmt::format("{}_0_LiftMachineStore", id);
        SCOPED_TRACE(key);
        Save damaged = sound;
        damaged[key] = std::numeric_limits<int>::max();
        StartOn(damaged);
        EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr(key)));
        const auto bin = [id] { return Factory(id).liftMachineInfoCTR.LiftMachineInfos.front().Store(); };
        const int mended = bin();
        int most = mended;
        // Past one batch off screen, and on until the bin has poured.
        EXPECT_TRUE(
            game.RunUntil([&] { return (most = std::max(most, bin())) > mended && bin() < mended; }, 30, 1.f / 3))
            << "it takes more and pours";

        game.Quit();
        Save fullest = Preferences::All();
        fullest[key] = most;
        StartOn(fullest);
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "the bin at its fullest, " << most;
        EXPECT_EQ(bin(), most);
    }
}

INSTANTIATE_TEST_SUITE_P(Game, DamagedSave, testing::ValuesIn(Damages),
                         [](const auto& damage) { return damage.param.name; });

using WrittenSave = GameTest;

TEST_F(WrittenSave, EveryNumberAndTextIsReadAsTheValueItMeans)
{
    saveFolder.Write("save.json", R"({
      "HasGuide": true,
      "1_Gold": 3000000000,
      "2_Gold": 1e400,
      "Diamond": 123456789012.0,
      "SignInDay": " +3",
      "OwedRewards": "[{\"cash\":500,\"world\":1},{\"pieces\":2,\"card\":1},[7],{\"diamonds\":1e300}]"
    })");
    game.Reset();
    game.Start();
    EXPECT_FALSE(GuideMgr::Instance().inGuide);
    EXPECT_EQ(Cash(), 3'000'000'500);
    EXPECT_EQ(Diamonds(), 123'456'789'012);
    EXPECT_EQ(SignMgr::Instance().SignDay(), 3);
    EXPECT_EQ(CurrencyMgr::Instance().GetCoin(2), 0);
    EXPECT_THAT(game.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(R"("1e400" under "2_Gold")"), testing::HasSubstr("[7]"),
                                     testing::HasSubstr(R"({"diamonds":1e+300})"),
                                     testing::HasSubstr(R"({"card":1,"pieces":2.0})")));

    game.Quit();
    EXPECT_THAT(saveFolder.Read("save.json"), testing::HasSubstr(R"("1_Gold": "3000000500")"));
}

TEST_F(WrittenSave, AValueThatCannotBeReadCostsOnlyItselfAndIsWrittenBack)
{
    // A decimal comma from a hand edit, and the end of a text found only by its escapes.
    saveFolder.Write("save.json", R"({
      "HasGuide": true,
      "Diamond": "12,34",
      "1_Gold": "1,2,3",
      "Note": "a\"b",
      "2_Gold": 1e400,
      "OwedRewards": "[{\"cash\":500,\"world\":1},{\"note\":\"a\\\"b\"},{\"diamonds\":1e400},{\"cash\":300,\"world\":1}]"
    })");
    game.Reset();
    game.Start();
    EXPECT_EQ(Cash(), 800);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_THAT(game.TakeErrors(), testing::UnorderedElementsAre(testing::HasSubstr(R"("12,34" under "Diamond")"),
                                                                 testing::HasSubstr(R"("1,2,3" under "1_Gold")"),
                                                                 testing::HasSubstr(R"("1e400" under "2_Gold")"),
                                                                 testing::HasSubstr(R"({"note":"a\"b"})"),
                                                                 testing::HasSubstr(R"({"diamonds":"1e400"})")));

    game.Quit();
    const std::string saved = saveFolder.Read("save.json");
    for (const char* value : {R"("Diamond": "0")", R"("1_Gold": "800")", R"("Note": "a\"b")", R"("OwedRewards": "[]")"})
        EXPECT_THAT(saved, testing::HasSubstr(value));
    game.Reset();
    game.Start();
    EXPECT_EQ(Cash(), 800);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "what took the bad values' place is saved";
}

class CutAsset : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(CutAsset, PlaysOrEndsWithAMessage)
{
    const TempFolder overlay;
    for (const auto& file : std::filesystem::directory_iterator(Assets::Folder() + "/" + GetParam())) {
        if (!file.is_regular_file())
            continue;
        const std::string path = fmt::format("{}/{}", GetParam(), file.path().filename().string());
        SCOPED_TRACE(path);
        game.Reset();
        const std::string whole = Assets::Read(path).value();
        overlay.Write(path, whole.substr(0, whole.size() / 2));
        Assets::AddOverlay(overlay.Path());
        Preferences::SetInt("HasGuide", 1);
        try {
            game.Start();
            game.Run(40, 1.f / 3);
        } catch (const Error& end) {
            EXPECT_THAT(end.what(),
                        testing::AnyOf(testing::HasSubstr("files are damaged: "), testing::HasSubstr(path)));
        }
        game.TakeLog();
        overlay.Write(path, whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Game, CutAsset, testing::Values("refdata", "parts", "parts/stations", "parts/vehicles", "ui"));

} // namespace
} // namespace tide
