// The world map: a row for each world, from which the player travels there or unlocks it.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"
#include "screens/worlds/WorldUIView.h"

#include <deque>

namespace tide {

class WorldWindow final : public BaseWindowWrapper<WorldWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void OnOpen() override;

    void Refresh();
    void Go(int factoryID);
    void Buy(int factoryID);

    std::deque<WorldUIView> WorldUIViews;
};

} // namespace tide
