// The overlay of the first-play guide: its hints, its pointing hand and the hold-to-speed button. It turns the
// player's presses into the two handlers that the running step installs.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class Image;

class GuideWindow final : public BaseWindowWrapper<GuideWindow> {
public:
    /// Hides every other hint; an index that no hint has hides them all.
    void ShowHint(int index);
    void HiddenHint() { ShowHint(-1); }

    /// Puts the hand on a control, which carries it along from then on.
    void KeepUIGuide(SceneObject& rect, Vec2 offset);
    /// Puts the hand where an object of the 3D scene is on the screen now.
    void KeepObjGuide(const SceneObject& object, Vec2 offset);
    void ShowSpeedButton(std::function<void()> whileHeld);
    /// No handlers, nothing shown, and the hand back in the middle of the screen.
    void ReInitWindowView();

    void OnUpdate() override;

    std::function<void()> BtnClick;    ///< runs at any press, anywhere
    SceneObject* clickGuide = nullptr; ///< the hand

private:
    static constexpr float maxAccTime = 0.5f; // seconds that the bar takes to fill, and to run down

    void InitCtrl() override;
    void OnPreOpen() override { ShowFill(); }

    void SetSpeedUp(bool held);
    void UpdateSpeedUp();
    void ShowFill();

    std::function<void()> BtnAccHover; ///< runs every frame while the button is held, and while its bar runs down
    SceneObject* hints = nullptr;
    SceneObject* clickParent = nullptr;
    SceneObject* btnAddSpeed = nullptr;
    SceneObject* btnClickObj = nullptr;
    SceneObject* addSpeedFillBg = nullptr;
    Image* imgAddSpeedFill = nullptr;
    float curAccTime = 0;
    bool speedUp = false;
};

} // namespace tide
