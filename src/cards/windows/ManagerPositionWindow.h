// The positions of the world on screen, and a last cell that buys one more.
#pragma once

#include "cards/windows/ManagerPanelView.h"
#include "framework/windows/BaseWindowWrapper.h"

#include <map>

namespace tide {

class JqUILoopList;
class ManagerCardWorldGroup;
class ScrollView;
struct JqUILoopListCellView;

class ManagerPositionWindow final : public BaseWindowWrapper<ManagerPositionWindow> {
public:
    SceneObject* tutorialTr = nullptr; ///< the guide's hand, on the first position

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    void RefreshBuyCell();
    void RefreshViews();
    void LoopListUpdate(const JqUILoopListCellView& cell);
    void BuyPosition();

    ManagerCardWorldGroup* worldGroup = nullptr;
    ScrollView* scroll = nullptr;
    JqUILoopList* jqUILoopList = nullptr;
    std::map<const SceneObject*, ManagerPanelView> viewDic;
    SceneObject* buyCell = nullptr;
    Image* imgBuy = nullptr;
    Label* txtPrice = nullptr;
};

} // namespace tide
