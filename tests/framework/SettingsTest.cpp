/*
 * Checks that sound, vibration and language settings take effect at once and are found again at
 * the next start, and that sound requests are thinned out. Effects are observed from outside,
 * through a replaced motor and a replaced audio output.
 */
#include "framework/settings/SettingsMgr.h"

#include "engine/services/Audio.h"
#include "framework/save/LocalSave.h"
#include "framework/settings/SoundMgr.h"
#include "support/FrameworkTest.h"

namespace tide {
namespace {

using SettingsTest = FrameworkTest;

// Records the effects that are really played and ignores the rest. Audio takes ownership of the
// object, so the list belongs to the test, which can still read it.
struct Ear final : AudioOutput {
    explicit Ear(std::vector<std::string>& heard) : heard(heard) {}
    void PlayEffect(std::string_view path) override { heard.emplace_back(path); }
    float PlayMusic(std::string_view) override { return 0; }
    void SetVolumes(float, float) override {}
    void SetPaused(bool) override {}

    std::vector<std::string>& heard;
};

TEST_F(SettingsTest, SwitchesAreAppliedAndOutlastARestart)
{
    int pulses = 0;
    Haptics::SetMotor([&](float, float) { ++pulses; });
    SettingsMgr::Instance().Init();
    EXPECT_EQ(Audio::MusicVolume(), 0.5f);
    SettingsMgr::Instance().SetOpenMusic(false);
    // Vibration is turned on once among the three calls, and one pulse is felt in all. The last
    // call leaves it off for the check after the restart.
    for (const bool open : {false, true, false})
        SettingsMgr::Instance().SetOpenVibrate(open);
    EXPECT_EQ(pulses, 1);

    Restart();
    SettingsMgr::Instance().Init();
    EXPECT_EQ(Audio::MusicVolume(), 0);
    EXPECT_EQ(Audio::EffectVolume(), 1);
    EXPECT_FALSE(SettingsMgr::Instance().OpenVibrate());
}

TEST_F(SettingsTest, TheDevicesLanguageCountsOnlyAtTheFirstStart)
{
    const auto startIn = [](Language device) {
        Device::Instance().language = device;
        SettingsMgr::Instance().Init();
        return SettingsMgr::CurLang();
    };
    EXPECT_EQ(startIn(Language::Other), Language::English);
    // The first start has settled on English. Without clearing the save, that choice would stand
    // and the device's Chinese would not count.
    LocalSave::DeleteAll();
    EXPECT_EQ(startIn(Language::Chinese), Language::ChineseSimplified);
    SettingsMgr::SetCurLang(Language::German);
    EXPECT_EQ(startIn(Language::French), Language::German);
}

TEST_F(SettingsTest, OneEffectPlaysAFrameAndNoneRepeatsAtOnce)
{
    std::vector<std::string> heard;
    Audio::SetOutput(std::make_unique<Ear>(heard));
    using enum SoundType;
    // Each inner list is one frame of 0.06 seconds. ADBtn wins from the middle of its frame, so
    // the choice goes by the type and not by the order of requests. The coinGet of the fourth
    // frame comes too soon after the third and is dropped, while the fifth, 0.12 seconds after the
    // third, plays.
    const std::vector<SoundType> frames[] = {{cost, ADBtn, click}, {click, up}, {coinGet}, {coinGet}, {coinGet}};
    for (const auto& requests : frames) {
        for (const SoundType type : requests)
            SoundMgr::PlaySound(type);
        RunFrames(1, 0.06f);
    }
    EXPECT_THAT(heard, testing::ElementsAre("Sound/ADBtn", "Sound/click", "Sound/coinGet", "Sound/coinGet"));
}

} // namespace
} // namespace tide
