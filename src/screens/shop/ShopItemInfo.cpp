/*
 * Prices a time warp, checks that the player can afford it and carries out the purchase. WarpCash
 * serves both the display and the payment, so both follow the factory's income at the moment of
 * the call.
 */
#include "screens/shop/ShopItemInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/WholeStep.h"
#include "framework/bus/ReportMission.h"
#include "framework/save/LocalSave.h"
#include "framework/settings/SoundMgr.h"
#include "framework/tools/AcNumMgr.h"
#include "framework/windows/MsgTipWindow.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

ShopItemState SavedState(int itemID)
{
    // Tested first, so the item in use counts as InUse whatever its unlock flag says.
    if (LocalSave::GetInt("UseItemID") == itemID)
        return ShopItemState::InUse;
    return LocalSave::GetBool(Format("UnLockItemId{0}", itemID)) ? ShopItemState::CanUse : ShopItemState::Lock;
}

} // namespace

ShopItemInfo::ShopItemInfo(const RefShop& row) : refShop(row), itemState(SavedState(row.ItemId)) {}

double ShopItemInfo::WarpCash() const
{
    // Value acts as seconds of income: 50 a second with a Value of 600 pays 30000.
    return FactoryMgr::Instance().CurPerSecondIncome() * refShop.Value;
}

bool ShopItemInfo::CanUnLock() const
{
    switch (refShop.UnLockType) {
    case UnLockType::None:
        return true;
    case UnLockType::Gold:
        // A balance equal to the price is enough.
        return CurrencyMgr::Instance().GetCoin() >= refShop.Param;
    case UnLockType::Diamond:
        return CurrencyMgr::Instance().Diamond() >= refShop.Param;
    case UnLockType::Task: // the game has no tasks
        Log::Error("taskinfo is null:{}", refShop.Param);
        return false;
    default:
        Log::Error("not define type:{}", EnumName(refShop.UnLockType));
        return false;
    }
}

void ShopItemInfo::UnLock() const
{
    // Checked here too, so that a caller that skips CanUnLock cannot push a balance below zero.
    if (!CanUnLock())
        return;
    // Keeps the charge and the payout together, so that the price is not taken without the cash.
    // An item of type None is charged nothing.
    const WholeStep step;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    if (refShop.UnLockType == UnLockType::Diamond)
        currency.AddDiamond(-refShop.Param);
    else if (refShop.UnLockType == UnLockType::Gold)
        currency.AddCoin(-refShop.Param);
    SoundMgr::PlaySound(SoundType::cost);

    // Computed once, so that the amount paid and the amount announced are the same.
    const double cash = WarpCash();
    currency.AddCoin(cash);
    MsgTipWindow::ShowTip(Format("Get {0} Cash!", AcNumMgr::ACNum(cash)));
    ReportMission(MissionType::UseTimeAcc, 1, FactoryMgr::Instance().CurWorldID());
    Send::SendMsg(SendType::UnLockItemSuccess, itemState);
}

} // namespace tide
