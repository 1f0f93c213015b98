// Base of every window: the steps of opening and closing, which a window fills in. See docs/windows.md.
#pragma once

#include "engine/animation/Tween.h"
#include "framework/bus/Send.h"
#include "framework/windows/Panel.h"
#include "framework/windows/WindowInfo.h"

#include <utility>
#include <vector>

namespace tide {

class GroupAlpha;
class MaskItemView;

class BaseWindow : public Component, public Panel {
public:
    /// True from the start of the opening until the start of the closing.
    bool HasOpen() const { return hasOpen; }
    const WindowInfo& Info() const { return *info; }
    virtual std::string_view ClassName() const = 0;

    /// What close buttons, the close catcher and the closing of a group call.
    virtual void CloseWindow();

protected:
    /// Once, before the first opening: bind children and buttons.
    virtual void InitCtrl() {}
    /// At every opening, while the window is still hidden: fill it, and then `Listen` to messages.
    virtual void OnPreOpen() {}
    virtual void InitMsg() {}
    /// The opening animation has ended.
    virtual void OnOpen() {}
    /// At every closing, before its animation. What `Listen` registered is gone already.
    virtual void ClearMsg() {}
    virtual void OnPreClose() {}
    /// The closing animation has ended, the window is hidden and its mask freed.
    virtual void OnClose() {}

    /// Registers a handler until the window closes: a method of this window, a lambda, or a method of one of its
    /// panels.
    template <std::derived_from<BaseWindow> Window, class Signature>
    void Listen(SendType type, Signature Window::*method)
    {
        Listen(type, static_cast<Window*>(this), method);
    }
    template <class Lambda>
    void Listen(SendType type, Lambda lambda)
    {
        Listen(type, this, lambda);
    }
    template <class Owner, class Handler>
    void Listen(SendType type, Owner* owner, Handler handler)
    {
        Send::RegisterMsg(type, listeners.emplace_back(type, BroadcastCallBack(owner, handler)).second);
    }

private:
    friend class WindowMgr;

    void Create();
    void AddClose();
    void AddMask();
    void DoOpen();
    void DoClose(bool playAnim);
    void FinishClose();
    void Animate(OpenAnimType type, float to, void (BaseWindow::*done)());
    void Pose(OpenAnimType type, float amount);

    WindowInfo* info = nullptr;
    GroupAlpha* canvasGroup = nullptr;
    MaskItemView* mask = nullptr;
    Tween tweener;
    float presence = 0; ///< how far the window has come: 0 away, 1 at rest
    bool hasOpen = false;
    std::vector<std::pair<SendType, BroadcastCallBack>> listeners;
};

} // namespace tide
