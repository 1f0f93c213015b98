// The toast: one short text that goes away by itself, or sooner at a tap.
#pragma once

#include "engine/scene/Routine.h"
#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class Animator;
class Label;

class MsgTipWindow final : public BaseWindowWrapper<MsgTipWindow> {
public:
    /// While a toast shows, only its text changes.
    static void ShowTip(std::string_view text);

    void OnUpdate() override;

private:
    void InitCtrl() override;
    void OnPreOpen() override { curTime = 0; }
    void OnOpen() override;

    Label* txtTitle = nullptr;
    Animator* animator = nullptr; ///< optional
    float curTime = 0;            ///< seconds shown
    RoutineHandle closing;
};

} // namespace tide
