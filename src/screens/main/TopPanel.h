// The cash and diamond bar of a window that hides the main screen's. It keeps itself up to date while it is shown.
#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Label;

class TopPanel final : public Component {
public:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Refresh();

    Label* txtMoney = nullptr;
    Label* txtDiamond = nullptr;
};

} // namespace tide
