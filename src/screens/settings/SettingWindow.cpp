/*
 * Ties each button to a getter and setter of SettingsMgr; a click flips the setting, and Refresh
 * then shows the picture that matches it.
 */
#include "screens/settings/SettingWindow.h"

#include "framework/settings/SettingsMgr.h"

namespace tide {

void SettingWindow::InitCtrl()
{
    BindSwitch("Root/BG/Layout/btnSound", "sound", &SettingsMgr::OpenSound, &SettingsMgr::SetOpenSound);
    BindSwitch("Root/BG/Layout/btnMusic", "bgm", &SettingsMgr::OpenMusic, &SettingsMgr::SetOpenMusic);
    BindSwitch("Root/BG/Layout/btnVibrate", "virate", &SettingsMgr::OpenVibrate, &SettingsMgr::SetOpenVibrate);
    OnClick("Root/BG/btnClose", &SettingWindow::CloseWindow);
}

void SettingWindow::BindSwitch(std::string_view button, std::string_view face, Getter isOn, Setter set)
{
    // For the button "Root/BG/Layout/btnSound" and the face "sound", the pictures are
    // "Root/BG/Layout/btnSound/sound_on" and its "_off" twin.
    switches.push_back({isOn, &At(fmt::format("{}/{}_on", button, face)), &At(fmt::format("{}/{}_off", button, face))});
    OnClick(button, [this, isOn, set] {
        // The setting is read at the click, so the flip starts from its current value.
        SettingsMgr& settings = SettingsMgr::Instance();
        (settings.*set)(!(settings.*isOn)());
        Refresh();
    });
}

void SettingWindow::Refresh()
{
    for (const auto& [isOn, imgOn, imgOff] : switches) {
        const bool on = (SettingsMgr::Instance().*isOn)();
        imgOn->SetActive(on);
        imgOff->SetActive(!on);
    }
}

} // namespace tide
