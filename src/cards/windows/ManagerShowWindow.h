// One card, large: the whole figure, the name and the piece bar.
#pragma once

#include "cards/windows/PieceBar.h"
#include "framework/windows/BaseWindowWrapper.h"

#include <optional>

namespace tide {

class ManagerCardInfo;

class ManagerShowWindow final : public BaseWindowWrapper<ManagerShowWindow> {
public:
    static constexpr int NoCount = -1;

    /// With a `lastLv` the bar counts up from that level; 0 greets a card that has just been gained.
    static void OpenWindow(const ManagerCardInfo& card, int lastLv = NoCount);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;

    const ManagerCardInfo* cardInfo = nullptr;
    int lastLv = NoCount;

    std::optional<PieceBar> bar;
    Image* imgPlate = nullptr;
    Image* imgBackdrop = nullptr;
    Image* imgShadow = nullptr;
    Image* imgIcon = nullptr;
    Label* txtName = nullptr;
    Label* txtRarity = nullptr;
    SceneObject* welcome = nullptr;
};

} // namespace tide
