/*
 * Turns pointer presses and releases into PlayerClick messages or a button sound. What the press
 * landed on is kept in PlayerInputMgr, so it outlives the frame.
 */
#include "framework/input/PlayerInputState.h"

#include "engine/core/Input.h"
#include "framework/Hooks.h"
#include "framework/bus/Send.h"
#include "framework/input/PlayerInputMgr.h"
#include "framework/settings/SoundMgr.h"

namespace tide {

void JustAutolv::Update()
{
    ClickMesWithUI& press = PlayerInputMgr::Instance().ClickMesWithUI;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) {
        downPos = Vec3(pointer, 0);
        press = Tool::isHasButton(pointer, true);
    }
    if (!Input::PointerUp())
        return;
    // Judged by where the press began: a drag from the UI onto the world sends no PlayerClick.
    if (!press.isPointUI)
        Send::SendMsg(SendType::PlayerClick, Vec3(pointer, 0), downPos);
    else if (press.isPointButton)
        SoundMgr::PlaySound(SoundType::click);
}

void GasmeState::Update()
{
    FrameworkHooks::Instance().updateCamera();
    JustAutolv::Update();
}

} // namespace tide
