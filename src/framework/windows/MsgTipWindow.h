// The game's toast.
#pragma once

#include "framework/windows/ToastWindow.h"

namespace tide {

class MsgTipWindow final : public ToastWindow<MsgTipWindow> {
public:
    /// While a toast shows, only its text changes.
    static void ShowTip(std::string_view text) { Show(text); }

private:
    void InitCtrl() override { BindToast("imgBG/txtTitle", "imgBG/btnClose"); }
};

} // namespace tide
