/*
 * Plays the campaign as a loop of acting and looking: PlayUntil follows the guide or takes a turn,
 * then Observe reads the outcome, until the wanted milestone is on record. A turn runs the
 * errands, then makes at most one purchase or moves on. Sales arrive between looks through the
 * CarEarnCoin message; Observe smooths them into an income, against which NextPurchase weighs
 * costs. Milestones count from the arrival at a factory, so MoveOn resets that clock and the
 * income.
 */
#include "autoplay/CampaignPlayer.h"

#include "app/Game.h"
#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "screens/upgrades/AutoAreaUpgradeWindow.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide::playtest {
namespace {

using enum LVProfitType;

// In seconds.
constexpr double ReadingTime = 3;
constexpr double OpeningMinutes = 15 * 60;
constexpr double IncomeMemory = 120;
constexpr double WorthSavingFor = 180;  // of income, for a floor or the lift
constexpr double WorthBuyingLate = 120; // of income, for a level once the factory is built
constexpr double LongestStay = 24 * 3600;

FactoryInfo& Factory()
{
    return FactoryMgr::Instance().RequireCurrentFactory();
}

/// Every level that can be raised now if the purse allows.
std::vector<LVInfo*> LevelsOnSale()
{
    const FactoryLvInfo& levels = Factory().factoryLvInfo;
    // The lift stands first, so that it wins a tie when the cheapest level is sought. The Auto
    // group joins only once LiftUnlock is at its maximum.
    std::vector<LVInfo*> onSale{&levels[LiftUnlock]};
    for (const auto* group : {&levels.Group_Collect, &levels.Group_Machine, &levels.Group_Income, &levels.Group_Auto}) {
        if (group != &levels.Group_Auto || levels[LiftUnlock].IsMax())
            onSale.insert(onSale.end(), group->begin(), group->end());
    }
    std::erase_if(onSale, [](const LVInfo* level) { return level->IsMax(); });
    return onSale;
}

bool IsBuilt()
{
    return Factory().Level(UnlockFloor).IsMax() && Factory().liftMachineInfoCTR.LiftNum() == 2;
}

/// Of a row of the upgrade window, counted from 1; null while it is out of view.
const SceneObject* ReachableBuyButton(int row)
{
    const SceneObject* cell = AutoAreaUpgradeWindow::Instance().upgreadePanal->Cell(row);
    return cell && Hands::CanTap(cell->At("Btn_upgrade")) ? &cell->At("Btn_upgrade") : nullptr;
}

} // namespace

// The frame time comes from the parameter: the member of the same name is declared after hands and
// is not set yet.
CampaignPlayer::CampaignPlayer(Harness& game, Habits habits) : hands(game, habits.frameTime), habits(habits)
{
    game.Start();
    Send::RegisterMsg(SendType::CarEarnCoin, this, [this](int factoryID, const ProductCarInfo&, double coins) {
        // Sales elsewhere are left out, so that the income is that of the current factory alone.
        if (factoryID == Factory().FactoryID) {
            salesSinceLastLook += coins;
            Reach("first sale");
        }
    });
}

CampaignPlayer::~CampaignPlayer()
{
    // The handler holds this object's address and must not outlive it.
    Send::UnregisterAll(this);
}

void CampaignPlayer::PlayTo(int factoryID)
{
    PlayUntil(fmt::format("{} first sale", factoryID));
}

void CampaignPlayer::PlayUntil(std::string_view milestone)
{
    while (!TimeOf(milestone)) {
        if (GameStateName() == "Guide")
            hands.FollowGuide(ReadingTime, [this](double seconds) { hands.Wait(seconds); });
        else
            TakeATurn();
        Observe();
    }
}

std::optional<double> CampaignPlayer::TimeOf(std::string_view milestone) const
{
    const auto found = std::ranges::find(milestones, milestone, &Milestone::name);
    return found != milestones.end() ? std::optional(found->seconds) : std::nullopt;
}

void CampaignPlayer::TakeATurn()
{
    if (habits.playsEverything)
        errands.SignIn();
    errands.DoMissions();
    if (habits.takesOffers)
        errands.TakeOffers();
    if (habits.playsEverything) {
        errands.TendOrder();
        errands.OpenChests();
        errands.HireManagers();
    }

    LVInfo* level = NextPurchase();
    // A level that is still too dear does not hold up the move to the next factory once this one
    // is built. Otherwise a second's wait lets the cash grow.
    if (level && level->CanUpgrade())
        Buy(*level);
    else if (IsBuilt() && FactoryUnlockMgr::Instance().CanUnlock(Factory().FactoryID + 1))
        MoveOn();
    else
        hands.Wait(1);
}

void CampaignPlayer::Observe()
{
    for (const std::string& error : hands.game.TakeErrors())
        Fail("at {:.0f} s: {}", Time::Now(), error);
    if (Time::Now() - arrivalTime > LongestStay)
        Fail("factory {} leads nowhere", Factory().FactoryID);

    const double elapsed = Time::Now() - std::exchange(lastLook, Time::Now());
    // Each look fades the old income and adds the new sales spread over 120 s. From 0, sales of
    // 240 give 2 a second; after another 120 s without a sale, about 0.74 is left.
    income = income * std::exp(-elapsed / IncomeMemory) + std::exchange(salesSinceLastLook, 0) / IncomeMemory;

    if (GameStateName() != "Main")
        lastTimeAffordable = Time::Now();
    else
        Reach("main screen");
    // Measured before the reset below, so that a spell which ends at this look counts whole:
    // affordable last at 100 s and again at 112 s gives 12. Outside the main screen the clock has
    // just been reset, which adds nothing.
    if (Time::Now() < OpeningMinutes)
        longestSpellWithNothingToBuy = std::max(longestSpellWithNothingToBuy, Time::Now() - lastTimeAffordable);
    if (std::ranges::any_of(LevelsOnSale(), &LVInfo::CanUpgrade))
        lastTimeAffordable = Time::Now();

    if (Factory().Lv(UnlockFloor) > 1)
        Reach(fmt::format("floor {}", Factory().Lv(UnlockFloor)));
    if (const int lifts = Factory().liftMachineInfoCTR.LiftNum(); lifts > 0)
        Reach(fmt::format("lift {}", lifts));
    if (errands.missionGroupsDone >= 2 && Factory().FactoryID == 1)
        Reach("two mission groups");
}

void CampaignPlayer::Reach(std::string_view name)
{
    std::string milestone = fmt::format("{} {}", Factory().FactoryID, name);
    if (!TimeOf(milestone))
        milestones.push_back({std::move(milestone), Time::Now() - arrivalTime});
}

LVInfo* CampaignPlayer::NextPurchase() const
{
    for (const LVProfitType type : {UnlockFloor, LiftUnlock}) {
        LVInfo& level = Factory().Level(type);
        // With an income of 10 a second the bound is 1800: a floor at 1500 is waited for, one at
        // 2000 is passed over until the purse can pay it.
        if (!level.IsMax() && (level.CanUpgrade() || level.GetCost() < income * WorthSavingFor))
            return &level;
    }
    const std::vector<LVInfo*> onSale = LevelsOnSale();
    if (onSale.empty())
        return nullptr;
    LVInfo* cheapest = std::ranges::min(onSale, {}, &LVInfo::GetCost);
    // Null sends TakeATurn on towards the next factory: at 10 a second, when even the cheapest
    // level costs over 1200.
    return IsBuilt() && cheapest->GetCost() > income * WorthBuyingLate ? nullptr : cheapest;
}

void CampaignPlayer::Buy(LVInfo& level)
{
    const FactoryLvInfo& levels = Factory().factoryLvInfo;
    if (&level == &levels[LiftUnlock]) { // the one level that only its button in the scene sells
        hands.BackToMainScreen();
        return hands.TapInScene(Require("SecondCollectUnlockUI/No_bld/Canvas/lock_money/btn"));
    }

    const FactoryView& scene = FactoryViewMgr::Instance().RequireCurrent();
    for (const auto& [group, area] : {std::pair{&levels.Group_Collect, &scene.pier},
                                      {&levels.Group_Machine, &scene.factory},
                                      {&levels.Group_Income, &scene.office},
                                      {&levels.Group_Auto, &scene.Auto}}) {
        const auto row = std::ranges::find(*group, &level);
        if (row == group->end())
            continue;
        // One window serves all four areas, so its name alone does not tell whose levels it shows;
        // openArea does.
        if (group != openArea || OpenWindowNames().back() != "AutoAreaUpgradeWindow") {
            hands.BackToMainScreen();
            hands.TapInScene(*area);
            openArea = group;
        }
        if (!WindowMgr::IsOpen<AutoAreaUpgradeWindow>())
            return; // a vehicle drove under the finger
        const int id = static_cast<int>(row - group->begin()) + 1;
        if (!ReachableBuyButton(id))
            hands.Scroll(id > 2);
        // Looked up again after the scroll. If it is still out of reach, nothing is bought and a
        // later turn can try again.
        if (const SceneObject* button = ReachableBuyButton(id))
            hands.Tap(*button);
    }
}

void CampaignPlayer::MoveOn()
{
    // Recorded before the map is opened, while the id and the arrival time are still this
    // factory's.
    Reach("cash for the next factory");
    const int next = Factory().FactoryID + 1;
    hands.BackToMainScreen();
    hands.TryTap("Btn_map");
    if (!hands.ScrollAndTap(fmt::format("0{}/Btn_money", next)) || !hands.ScrollAndTap(fmt::format("0{}/Btn_go", next)))
        Fail("the map does not lead to factory {}", next);
    hands.Wait(2);
    arrivalTime = Time::Now();
    // The old factory's income would make the new one's levels seem cheap enough to wait for.
    income = 0;
}

} // namespace tide::playtest
