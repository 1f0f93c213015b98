// The curtain that comes down over a world switch and goes up again.
#pragma once

#include "engine/ui/Image.h"
#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class BlackWindow final : public BaseWindowWrapper<BlackWindow> {
public:
    /// Lowers the curtain in 1 / `speed` seconds and runs `action` in the frame after it is down.
    static void OpenBlack(std::function<void()> action, bool autoClose, float speed);
    /// Raises it, and then closes the window.
    static void CloseBlack();

    void OnUpdate() override;

private:
    enum class Motion { None, Falling, Rising };

    void InitCtrl() override { Bind(blackImg, "BlackImg"); }
    void Fall();
    void Rise();
    void Place();

    Image* blackImg = nullptr;
    Motion motion = Motion::None;
    std::function<void()> action;
    bool autoClose = false;
    float speed = 0.5f;
    float timer = 1; ///< 1 is clear and 0 black
    float lastDeltaTime = 1.f / 30;
};

} // namespace tide
