// The root of the 3D views. It shows the scene of the factory on screen, passes the model's announcements about that
// factory on to its views, and turns taps into ray casts.
#pragma once

#include "engine/core/Singleton.h"
#include "views/buttons/FactoryUI.h"
#include "views/scene/FactoryView.h"

namespace tide {

class FactoryViewMgr : public Singleton<FactoryViewMgr> {
public:
    void Init();
    void Update();

    /// The scene on screen; an Error before Init.
    FactoryView& RequireCurrent() const;

    std::map<int, FactoryView> factoryViewDic; ///< every scene built so far, by factory id
    FactoryView* currentFactoryView = nullptr;
    std::optional<FactoryUI> factoryUI;

private:
    void InitFactory();
    FactoryView& CreateView(FactoryInfo& factory);
    void LeaveFactory();
    /// The scene on screen if it shows that factory, else null.
    FactoryView* Showing(int factoryID) const;

    void ListenForPurchases();
    void ListenForGoods();
    void ListenForOrders();

    void RefreshUI();
    void RefreshOrder();
    void OnFloorUnlock(int level, int factoryID, int floorID);
    void OnCollectUnlock(int factoryID);
    void OnAddCarInfo(int factoryID, CarInfo& truck);
    void OnAddProductCarInfo(int factoryID, ProductCarInfo& forklift);
    void OnAutoLiftUnlock(int factoryID, LiftMachineInfo& lift);
    void OnCheckChangeWorerModel();
    void OnPlayerClickUp(Vec3 release, Vec3 press);
};

} // namespace tide
