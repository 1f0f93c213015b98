/*
 * Takes a window through its life: Create once, then DoOpen and DoClose in turn, each calling the
 * window's own hooks and then animating. A hook may itself close or open the window, so hasOpen is
 * read again after the hooks. All animation goes through Pose, which records its progress in
 * presence.
 */
#include "framework/windows/BaseWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/resources/LocalAssetMgr.h"
#include "framework/windows/WindowMgr.h"

namespace tide {
namespace {

bool Scales(OpenAnimType type)
{
    return type == OpenAnimType::Scale || type == OpenAnimType::ScaleAndAlpha;
}
bool Fades(OpenAnimType type)
{
    return type == OpenAnimType::Alpha || type == OpenAnimType::ScaleAndAlpha;
}

} // namespace

void BaseWindow::CloseWindow()
{
    WindowMgr::CloseWindow(ClassName());
}

void BaseWindow::Create()
{
    // Comes first because OnClick and the window's bindings search below the root.
    SetRoot(Object());
    info = &Object().Require<WindowInfo>();
    canvasGroup = &Object().GetOrAdd<GroupAlpha>();
    if (info->closeOnEmpty)
        AddClose();
    InitCtrl();
}

void BaseWindow::AddClose()
{
    const SceneObject* original = LocalAssetMgr::Load_UIPrefab("WindowClose");
    if (!original)
        return;
    SceneObject& catcher = original->Copy(&Object());
    catcher.SetName("EmptyClose");
    // The first sibling lies beneath the others, so the catcher gets the taps that they leave.
    catcher.SetAsFirstSibling();
    OnClick("EmptyClose", &BaseWindow::CloseWindow);
}

void BaseWindow::AddMask()
{
    if (mask)
        mask->SetData(Object()); // opened again while it was closing: the mask follows it to the top
    else if (info->mask)
        mask = WindowMgr::GetMaskView(Object());
}

void BaseWindow::DoOpen()
{
    hasOpen = true;
    // A closing animation still under way could otherwise complete and hide the window just
    // opened.
    tweener.Kill();
    canvasGroup->blocksTaps = true;
    Pose(OpenAnimType::None, 1);

    // Guarded, or a fault in one label would leave an invisible window that counts as open.
    Guarded([this] { OnPreOpen(); });
    if (hasOpen)
        Guarded([this] { InitMsg(); });
    if (!hasOpen) // it closed itself
        return;

    Object().SetActive(true);
    AddMask();
    // The Pose above left this at 1, and the opening has to start from 0.
    presence = 0;
    Animate(info->openAnimType, 1, &BaseWindow::OnOpen);
}

void BaseWindow::DoClose(bool playAnim)
{
    hasOpen = false;
    canvasGroup->blocksTaps = false; // or a reward button could pay again during the animation
    for (const auto& [type, handler] : listeners)
        Send::UnregisterMsg(type, handler);
    listeners.clear();

    Guarded([this] { ClearMsg(); });
    Guarded([this] { OnPreClose(); });
    if (!hasOpen) // unless it opened itself again
        Animate(playAnim ? info->closeAnimType : OpenAnimType::None, 0, &BaseWindow::FinishClose);
}

void BaseWindow::FinishClose()
{
    // The pointer is cleared as the mask is freed, so the next opening asks for a mask again.
    if (mask)
        std::exchange(mask, nullptr)->ClearData();
    Object().SetActive(false);
    OnClose();
}

void BaseWindow::Animate(OpenAnimType type, float to, void (BaseWindow::*done)())
{
    tweener.Kill();
    if (type == OpenAnimType::Custom)
        Log::Error("{}: a custom window animation is not implemented", ClassName());
    // Without an animation the end state and the final step come at once. Custom takes this path
    // too, after its error.
    if (type == OpenAnimType::None || type == OpenAnimType::Custom) {
        Pose(OpenAnimType::None, to);
        (this->*done)();
        return;
    }

    const bool popsUp = Scales(type) && to > presence && hasOpen;
    // Shows the starting pose at once. A window closed when 0.4 open starts from 0.4 and does not
    // jump to 1.
    Pose(type, presence);
    tweener = Tweens::Value(Object(), presence, to, info->animTime, [this, type](float amount) { Pose(type, amount); })
                  .SetEase(popsUp ? Ease::OutBack : Ease::OutQuad)
                  .SetUnscaled()
                  .OnComplete([this, done] { (this->*done)(); });
}

void BaseWindow::Pose(OpenAnimType type, float amount)
{
    // OutBack runs past 1 before it settles: at 1.1 a scaling window is 1.1 times its size, while
    // its alpha and mask are held at 1.
    presence = amount;
    Object().SetLocalPosition(Lerp(info->defaultPos, info->openPos, type == OpenAnimType::Position ? amount : 1));
    Object().SetLocalScale(Scales(type) ? amount : 1);
    canvasGroup->alpha = Fades(type) ? Clamp01(amount) : 1;
    if (mask)
        mask->SetAlpha(Clamp01(amount));
}

} // namespace tide
