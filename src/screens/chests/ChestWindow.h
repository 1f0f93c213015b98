// The opening of a chest. Each tap deals one reward, which is paid as it lands; then all of them are shown together,
// and a last tap closes the window.
#pragma once

#include "cards/windows/PieceBar.h"
#include "framework/windows/BaseWindowWrapper.h"
#include "screens/chests/ChestRewardView.h"

#include <deque>
#include <memory>
#include <optional>

namespace tide {

class Animator;
class Layout;
class OpenedChest;

class ChestWindow final : public BaseWindowWrapper<ChestWindow> {
public:
    static constexpr float DealTime = 0.5f; ///< seconds from the tap until the reward has landed

    static void OpenWindow(std::shared_ptr<OpenedChest> opened);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

    void DressChest();
    void FillGrid();
    void OnTap();
    void Deal(std::size_t index);
    void Pay(std::size_t index);
    void ShowGrid();
    void Trigger(std::string_view trigger);

    std::shared_ptr<OpenedChest> chest;
    std::size_t showCount = 0; ///< steps taken: one for each reward, and one for the grid
    bool canClose = false;     ///< the window takes the next tap
    Tween dealing;

    Animator* animChest = nullptr;
    Animator* animStage = nullptr; ///< all that surrounds the chest
    SceneObject* tip = nullptr;
    Label* txtTip = nullptr;

    SceneObject* infoTr = nullptr; ///< holds the dealt card. It stands in the chest, so scaling it lifts the card out
    std::optional<ChestRewardView> dealtCard;
    std::optional<PieceBar> bar;
    SceneObject* trLv = nullptr;
    SceneObject* slider = nullptr;
    Label* txtName = nullptr;
    Label* txtKind = nullptr;
    Label* txtNote = nullptr;
    Image* imgAura = nullptr;

    Layout* grid = nullptr;
    SceneObject* cellTemplate = nullptr;
    std::deque<ChestRewardView> viewList;
};

} // namespace tide
