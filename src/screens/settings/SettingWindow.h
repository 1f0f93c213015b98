// The switches for sound, music and vibration.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

#include <vector>

namespace tide {

class SettingsMgr;

class SettingWindow final : public BaseWindowWrapper<SettingWindow> {
private:
    using Getter = bool (SettingsMgr::*)() const;
    using Setter = void (SettingsMgr::*)(bool);

    struct Switch {
        Getter isOn;
        SceneObject* imgOn;
        SceneObject* imgOff;
    };

    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }

    /// The button's pictures are named `face` with "_on" and "_off".
    void BindSwitch(std::string_view button, std::string_view face, Getter isOn, Setter set);
    void Refresh();

    std::vector<Switch> switches;
};

} // namespace tide
