// Base of the toasts: one short text that goes away by itself, or sooner at a tap.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class Animator;

/// Counts a toast's time on screen, then plays its exit and closes it.
class ToastClock {
public:
    void Bind(BaseWindow& toast);
    void Restart();
    void RunOut();
    void Update();

private:
    Handle<BaseWindow> window;
    Animator* animator = nullptr; ///< optional; with a trigger "Close"
    float curTime = 0;            ///< seconds shown
    RoutineHandle closing;
};

template <class T>
class ToastWindow : public BaseWindowWrapper<T> {
public:
    void OnUpdate() override { clock.Update(); }

protected:
    /// While the toast shows, only its text changes.
    static void Show(std::string_view text)
    {
        ToastWindow& toast = T::Instance();
        toast.txtTitle->SetText(text);
        WindowMgr::OpenWindow<T>();
    }

    void BindToast(std::string_view textPath, std::string_view closePath)
    {
        this->Bind(txtTitle, textPath);
        this->OnClick(closePath, [this] { clock.RunOut(); });
        clock.Bind(*this);
    }

private:
    void OnOpen() override { clock.Restart(); }

    Label* txtTitle = nullptr;
    ToastClock clock;
};

} // namespace tide
