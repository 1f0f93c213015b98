// "Do you like the game?" A yes leads on to the store's rating dialog.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class RateWindow final : public BaseWindowWrapper<RateWindow> {
    void InitCtrl() override;
    void OnYesClick();
};

} // namespace tide
