// The root of the 3D views. It shows the scene of the factory on screen, passes the model's announcements about that
// factory on to its views, and turns taps into ray casts.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/ui/Box.h"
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
    /// The share of the screen, from its bottom left, at which to hold the station so that it and the signs stand clear
    /// of the main screen's bars: as near the share wanted as that allows, or else where the camera has it now, moved
    /// as little as that takes. The station also keeps clear of what covers the screen (a window, in screen pixels
    /// from the bottom left), which hides the bars and signs under it. Nothing without a camera.
    std::optional<Vec2> ClearRate(Vec3 point, std::optional<LVProfitType> sign, std::optional<Vec2> wantedRate,
                                  std::span<const Box> covered = {}) const;
    /// Moves the first view of a factory that has just come on screen only as far as it takes for the signs in it to
    /// stand clear of the main screen's bars. The main screen calls it once it is laid out.
    void FrameArrival();
    /// A factory has come on screen and its first view is still to be framed.
    bool arrivalToFrame = false;

    std::map<int, FactoryView> factoryViewDic; ///< every scene built so far, by factory id
    FactoryView* currentFactoryView = nullptr;
    std::optional<FactoryUI> factoryUI;

private:
    void InitFactory();
    /// Present: the upgrade window makes way and the camera frames what has been bought.
    void Present(Vec3 point, LVProfitType sign);
    /// Glides the camera so that the station, with its sign, stands clear of the bars: from as near the middle as
    /// that allows, or else moving as little as that takes.
    void Frame(Vec3 point, std::optional<LVProfitType> sign, bool toMiddle);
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
