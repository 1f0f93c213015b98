// Offers the helicopter's cash. Taken or declined, the helicopter leaves and the wait for the next one begins.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class Label;

class FreeCashWindow final : public BaseWindowWrapper<FreeCashWindow> {
public:
    static void Open() { WindowMgr::OpenWindow<FreeCashWindow>(); }

private:
    void InitCtrl() override;
    void OnPreOpen() override;

    void Collect();
    void SendAway();

    SceneObject* btnGet = nullptr;
    Label* txtMoney = nullptr;
    double cash = 0; ///< fixed at the opening
};

} // namespace tide
