// The kit's own toast, for telling the player that an ad is missing.
#pragma once

#include "engine/core/Format.h"
#include "framework/windows/ToastWindow.h"

namespace tide {

class JqMsgTipWindow final : public ToastWindow<JqMsgTipWindow> {
public:
    template <class... Args>
    static void ShowTip(std::string_view format, const Args&... args)
    {
        Show(Format(format, args...));
    }
    static void ShowNoAdTip() { Show("No Ad Ready!"); }

private:
    void InitCtrl() override { BindToast("Root/imgBG/txtTitle", "Root/btnClose"); }
};

} // namespace tide
