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

    /// Glides the camera to a station so that it, and the sign of that kind that stands by it, come to rest clear of
    /// the main screen's bars; as near the middle of the screen as that allows.
    void FrameStation(Vec3 point, std::optional<LVProfitType> sign = std::nullopt);
    /// Moves the view only as far as it takes for the signs in it to stand clear of the main screen's bars, each whole
    /// on the screen or wholly off it, once no finger is on the screen: the first view of a factory that has just come
    /// on screen at once, and elsewhere where the camera comes to rest by itself. A finger on the scene leaves the view
    /// to the player. The main screen calls it while one is due, once it is laid out.
    void FrameDue();
    /// A view is still to be framed.
    bool FramingDue() const { return arrivalToFrame || restToFrame; }
    /// The camera is left to come to rest by itself, as when a window that held it closes: frame where it does.
    void FrameRest() { restToFrame = true; }

    std::map<int, FactoryView> factoryViewDic; ///< every scene built so far, by factory id
    FactoryView* currentFactoryView = nullptr;
    std::optional<FactoryUI> factoryUI;

private:
    /// Where a glide to a station starts its search for a place clear of the bars.
    enum class FrameFrom { Middle, WhereItIs };

    void InitFactory();
    /// Present: the upgrade window makes way and the camera frames what has been bought.
    void Present(Vec3 point, LVProfitType sign);
    /// Glides the camera so that the station, with its sign, stands clear of the bars: as near the middle as that
    /// allows, or moving it from where it is as little as that takes.
    void Frame(Vec3 point, std::optional<LVProfitType> sign, FrameFrom from);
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

    bool arrivalToFrame = false;
    bool restToFrame = false;
};

} // namespace tide
