// Shows what the factory earned while the game was away, and pays it once or, through an offer, twice over.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class Label;

class OfflineWindow final : public BaseWindowWrapper<OfflineWindow> {
public:
    /// Shows `OfflineMgr::Uncollected`; if the window is open already, the new total.
    static void OpenWindow();

    /// Closing collects, too.
    void CloseWindow() override { Collect(1); }

private:
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }

    void Refresh();
    void Collect(int mul);

    Label* txtCount = nullptr;
    Label* txtTime = nullptr;
};

} // namespace tide
