// Where each kind of mission's "GO" leads.
#include "screens/missions/MissionInfo.h"
#include "screens/shop/ShopWindow.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {
namespace {

// First() yields null when the current factory has no forklift, and then the tap does nothing: no
// camera move and no message.
void ShowFirstForklift()
{
    const FactoryView& scene = FactoryViewMgr::Instance().RequireCurrent();
    if (const ProductCarView* forklift = scene.productCarViewCTR.ProductCarViews.First())
        FactoryViewMgr::Instance().FrameStation(forklift->ItemGo->Position(), LVProfitType::PackCarNum);
}

void ShowOrderCrane()
{
    FactoryViewMgr& views = FactoryViewMgr::Instance();
    views.FrameStation(views.RequireCurrent().orderLeftView->CranePosition(), LVProfitType::UnlockOrderSystem);
}

} // namespace

// Each case returns the void call it makes, so none falls through into the next. A mission type
// without a case reaches the default, where GO does nothing.
void MissionInfo::GotoTarget() const
{
    using enum MissionType;
    switch (type) {
    case ForkliftCapacity:
    case MachineCapacity:
    case ForkliftCount:
        return AutoAreaUpgradeWindow::Open(AutoAreaUpgradeType::Factory);
    case ExcavatorCapacity:
    case ExcavatorSpeed:
    case TruckCount:
    case ExcavatorCount:
        return AutoAreaUpgradeWindow::Open(AutoAreaUpgradeType::Pier);
    // Speeds of trucks and forklifts lead to the Bank page, although their counts lead to Pier and
    // Factory. The page follows the upgrade, not the vehicle.
    case ProductPrice:
    case TruckSpeed:
    case ForkliftSpeed:
        return AutoAreaUpgradeWindow::Open(AutoAreaUpgradeType::Bank);
    case ClickAcc:
        return ShowFirstForklift();
    case CompleteOrder:
        return ShowOrderCrane();
    // Both manager missions share the chest page with OpenChest.
    case UpgradeManager:
    case NewManager:
    case OpenChest:
        return ShopWindow::OpenWindow(ShopPageType::Chest);
    case UseTimeAcc:
        return ShopWindow::OpenWindow(ShopPageType::TimeWarp);
    default: // earning, spending and playing happen anywhere
        return;
    }
}

} // namespace tide
