/*
 * Shows a speed-up for one kind of vehicle and starts it from the ad's callback. Open is the way
 * in: it stores the kind and the factor before the window opens, because OnPreOpen reads both.
 */
#include "screens/offers/ADUpWindow.h"

#include "framework/tools/IconDistributMgr.h"
#include "framework/tools/Util.h"
#include "monetisation/CallADMgr.h"
#include "monetisation/JqAdMgr.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

constexpr std::string_view Desc = "Get the  working <color=#06D900>speed X{0}</color>";

} // namespace

void ADUpWindow::Open(AcceleratedType type, int mulRate)
{
    Instance().acceleratedType = type;
    Instance().mulRate = mulRate;
    WindowMgr::OpenWindow<ADUpWindow>();
}

void ADUpWindow::SetIcon(Image& icon, AcceleratedType type)
{
    Util::SetSprite(&icon, IconDistributMgr::GetBoostIcomPath(FactoryMgr::Instance().CurFactoryID(), type));
}

void ADUpWindow::InitCtrl()
{
    Bind(image, "Root/bg/imgIcon");
    Bind(txtDesc, "Root/bg/txtDesc");
    Bind(txtMul, "Root/bg/txtMul");
    OnClick("Root/bg/Btn_closed", &ADUpWindow::CloseWindow);
    OnClick("Root/bg/Btn_ADS", &ADUpWindow::Accept);
}

void ADUpWindow::OnPreOpen()
{
    SetIcon(*image, acceleratedType);
    Util::SetText(txtDesc, Desc, mulRate);
    Util::SetText(txtMul, "x{0}", mulRate);
}

// The window stays open while the ad is requested. Without a callback nothing starts, and the
// button can be tapped again.
void ADUpWindow::Accept()
{
    JqAdMgr::Instance().ShowRewardAD(CallADMgr::Instance().GetInfo(acceleratedType).Placement(),
                                     [this] { SuccessAD(); });
}

void ADUpWindow::SuccessAD()
{
    // The duration is the same for each kind; only the factor varies with the offer.
    AcceleratedMgr::Instance().StartAccelete(acceleratedType, ADAccelectinfo::SpeedUpTime, static_cast<float>(mulRate));
    CloseWindow();
}

} // namespace tide
