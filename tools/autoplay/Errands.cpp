/*
 * Does the chores beside buying levels. Each errand reads the game's managers to see whether
 * something is due, and if so taps controls by their paths, mostly starting from the main screen.
 * A tap that fails is passed over, and the errand looks at the state afresh when it is next
 * called. The counts kept along the way tell the player and its caller what was achieved.
 */
#include "autoplay/Errands.h"

#include "app/Game.h"
#include "cards/ManagerCardMgr.h"
#include "engine/ui/Label.h"
#include "framework/windows/WindowMgr.h"
#include "monetisation/CallADMgr.h"
#include "monetisation/FreeCashMgr.h"
#include "monetisation/NotAdsMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/missions/MissionMgr.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide::playtest {
namespace {

bool AMissionAsksFor(MissionType type)
{
    return std::ranges::any_of(MissionMgr::Instance().GetInfoList(), [&](const MissionInfo& mission) {
        return mission.Type() == type && mission.Progress() < 1 && !mission.IsComplete();
    });
}

} // namespace

// The results of TryTap are ignored: a path that cannot be tapped does not stop the ones after it.
void Errands::FromMainScreen(std::initializer_list<std::string_view> taps)
{
    hands.BackToMainScreen();
    for (const std::string_view path : taps)
        hands.TryTap(path);
}

void Errands::DoMissions()
{
    // One vehicle is tapped per call; later calls go on until no such mission is short of full
    // progress.
    if (AMissionAsksFor(MissionType::ClickAcc)) {
        hands.BackToMainScreen();
        hands.TapInScene(
            *FactoryViewMgr::Instance().RequireCurrent().productCarViewCTR.ProductCarViews.First()->ItemGo);
    }

    MissionMgr& missions = MissionMgr::Instance();
    if (missions.CompleteCount() == 0 && !missions.IsCurMissionAllComplete())
        return;
    // Both are read before the taps, which change them.
    const int collectedBefore = missions.CollectedCount(), waiting = missions.CompleteCount();
    hands.BackToMainScreen();
    const bool inPanel = missions.MissionGuide(); // the first groups are shown on the main screen
    if (!inPanel)
        hands.TryTap("Achievement");
    for (const MissionInfo& mission : missions.GetInfoList()) {
        // With inPanel set, mission 3 is tapped at "Mission 3/btn", otherwise at "Mission
        // 3/Btn_collect".
        if (mission.CanComplete())
            hands.TryTap(fmt::format("Mission {}/{}", mission.MissionIndex, inPanel ? "btn" : "Btn_collect"));
    }
    hands.TryTap("Total/Btn_collect");
    hands.BackToMainScreen();
    // A finished group shows by its count falling back to 0: with 3 collected and 2 waiting in a
    // list of 5, the taps take the rest, and a count of 0 afterwards means that the next group has
    // begun.
    if (collectedBefore + waiting == std::ssize(missions.GetInfoList()) && missions.CollectedCount() == 0)
        ++missionGroupsDone;
}

void Errands::TakeOffers()
{
    // Each offer is judged by itself, so one call may take several.
    if (FreeCashMgr::Instance().Ready)
        FromMainScreen({"AD_Up/Aircraft", "Win_FreeCashWindow/Root/bg/Btn_ADS"});
    for (const auto& [type, tile] : {std::pair{AcceleratedType::GarbageCar, "Content/TruckUp"},
                                     {AcceleratedType::ProductCar, "Content/ForkliftUp"},
                                     {AcceleratedType::Collect, "Content/ExcavatorUp"}}) {
        if (CallADMgr::Instance().GetInfo(type).IsOpen())
            FromMainScreen({tile, "Win_ADUpWindow/Root/bg/Btn_ADS"});
    }
    if (!ProductIncomeMgr::Instance().IncomeMul() && !NotAdsMgr::Instance().IsMaxRewardPlusCount(ADType::DoubleIncome))
        FromMainScreen({"btnDoubleRV", "Win_DoubleRewardWindow/Root/bg/Btn_ADS"});
}

void Errands::SignIn()
{
    // Acts only on a window that is already open, and does not open it itself.
    if (WindowMgr::IsOpen("SignWindow") && hands.TryTap("Btn_Sign"))
        hands.BackToMainScreen();
}

void Errands::TendOrder()
{
    constexpr std::string_view OrderButton = "LeftBottom/Order";
    constexpr std::array Rarities{"", "Normal", "Rarity", "Epic"};
    const OrderInfo& order = FactoryMgr::Instance().RequireCurrentFactory().orderInfo;
    const OrderState state = order.State();
    if (state == OrderState::Done || state == OrderState::OutTime) {
        // The rarity is the index, so 3 with Done counts as "Epic met", and at() throws beyond 3.
        // It is read before the tap that settles the order.
        ++orders[fmt::format("{} {}", Rarities.at(static_cast<std::size_t>(order.Rarity())),
                             state == OrderState::Done ? "met" : "missed")];
        FromMainScreen({OrderButton, state == OrderState::Done ? "Btn_Reward" : "Btn_GiveUp"});
    } else if (state == OrderState::Idle) {
        FromMainScreen({OrderButton, "Btn_Accept"});
    }
}

void Errands::OpenChests()
{
    constexpr std::string_view ShopButton = "BtnShop/Shop";
    constexpr double WarpReserve = 20; // diamonds
    ChestMgr& chests = ChestMgr::Instance();
    const double diamonds = CurrencyMgr::Instance().Diamond();
    const auto inShop = [&](std::initializer_list<std::string_view> buttons) {
        FromMainScreen({ShopButton});
        for (const std::string_view button : buttons)
            hands.ScrollAndTap(button);
        hands.BackToMainScreen();
    };

    // One branch at most runs per call, what is free first. An epic chest must leave the reserve
    // untouched: at a cost of 100 it is bought from 120 diamonds upwards.
    if (chests.OpenSystem() && chests.CanGetFreeMgrChest())
        FromMainScreen({"BtnChest/bg"});
    else if (chests.FreeCount() > 0)
        inShop({"free/BG/btnBuy", "free/BG/btnOpen"});
    else if (AMissionAsksFor(MissionType::UseTimeAcc) && diamonds >= WarpReserve)
        inShop({"TimeWarp/plane/item/BG/btnBuy"});
    else if (diamonds >= chests.GetChestInfo(ChestRarity::Epic)->refChest.BaseCost + WarpReserve)
        inShop({"epic/BG/btnBuy", "epic/BG/btnOpen"});
}

void Errands::HireManagers()
{
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    ManagerCardWorldGroup& world = *cards.GetWorldGroup(FactoryMgr::Instance().CurWorldID());
    const auto atWork = [&] {
        int count = 0;
        for (int position = 1; position <= world.PosCount(); ++position)
            count += world.GetPos(position).Card() != nullptr;
        return count;
    };
    const int before = atWork();
    // Stops when the posts are full or no card is spare: with 4 positions and 2 cards, 2 at work
    // are all there can be.
    if (before >= std::min(world.PosCount(), cards.CurMgrCardCount()))
        return;

    FromMainScreen({"BtnManagers/bg", "Manager01/Add"});
    for (const SceneObject* caption : Find("Btn_Hire/Text")) {
        // Once a hire has raised the count, the remaining captions are passed over, so the call
        // stops at the first tap that worked.
        if (caption->Require<Label>().Text() == "Hire" && Hands::CanTap(*caption->Parent()) && atWork() == before)
            hands.Tap(*caption);
    }
    // Adds what really changed, which is 0 when no tap took effect.
    managersHired += atWork() - before;
    hands.BackToMainScreen();
}

} // namespace tide::playtest
