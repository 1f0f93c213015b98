// The picker: every card in a list, from which the player staffs one position.
#pragma once

#include "cards/windows/ManagerView.h"
#include "framework/windows/BaseWindowWrapper.h"

#include <map>
#include <vector>

namespace tide {

class ManagerPosInfo;
class RecyclingList;

class ManagersWindow final : public BaseWindowWrapper<ManagersWindow> {
public:
    static void OpenWindow(ManagerPosInfo& position);
    /// Puts the card into the position that the picker was opened for, and closes it.
    void SelectCard(const ManagerCardInfo& card);

    SceneObject* tutorialTr = nullptr; ///< the guide's hand, on the first row's button

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnUpdate() override;

    void FillCell(SceneObject& cell, int id);
    void PlaceGetManagers();
    void GoToChests();

    ManagerPosInfo* posInfo = nullptr;
    std::vector<ManagerCardInfo*> infoList; ///< keeps its order while the window is open
    std::map<const SceneObject*, ManagerView> viewList;
    RecyclingList* list = nullptr;
    UiRect* getManagers = nullptr;
    Vec2 getManagersPos{0};
};

} // namespace tide
