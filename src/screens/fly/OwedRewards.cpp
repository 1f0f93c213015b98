#include "screens/fly/OwedRewards.h"

#include "cards/ManagerCardMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/services/WholeStep.h"
#include "framework/save/LocalSave.h"
#include "framework/save/Serialization.h"
#include "simulation/common/Saved.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

#include <optional>
#include <vector>

namespace tide {
namespace {

/// Logs a reward that only a damaged save holds: owed to a world or a card that the game does not have, or more than
/// a save may owe.
void Drop(const OwedReward& reward)
{
    LocalSave::ReportBadValue(OwedRewards::SaveKey, Serialization::ToJson(reward));
}

/// The most that one record may owe, as the other saved amounts are held. Only a damaged save holds more.
double MostOwed(OwedKind kind)
{
    return kind == OwedKind::Pieces ? SavedCounts.most : SavedAmounts.most;
}

/// Cash goes to the purse of the world that earned it, with the sound of coins when its icons land.
void Give(const OwedReward& reward, bool landing)
{
    CurrencyMgr& purses = CurrencyMgr::Instance();
    switch (reward.kind) {
    case OwedKind::Cash:
        if (!purses.GetInfo(reward.id))
            Drop(reward);
        else if (landing)
            purses.AddCoin_reward(reward.amount, reward.id);
        else
            purses.AddCoin(reward.amount, reward.id);
        break;
    case OwedKind::Diamonds:
        purses.AddDiamond(reward.amount);
        break;
    case OwedKind::Pieces:
        if (ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(reward.id))
            card->AddPiece(ToInt(reward.amount));
        else
            Drop(reward);
        break;
    }
}

} // namespace

OwedRewards::OwedRewards()
{
    const std::string text = LocalSave::GetString(SaveKey);
    if (text.empty())
        return;
    std::vector<std::string> dropped;
    const std::optional<std::vector<OwedReward>> records = Serialization::OwedFromJson(text, dropped);
    if (!records) {
        LocalSave::ReportBadValue(SaveKey, text);
        return;
    }
    for (const std::string& record : dropped)
        LocalSave::ReportBadValue(SaveKey, record);
    for (const OwedReward& reward : *records) {
        if (reward.amount > MostOwed(reward.kind))
            Drop(reward);
        else
            owed.emplace(++fromLastRun, reward);
    }
    lastNumber = fromLastRun;
}

void OwedRewards::Init()
{
    if (!LocalSave::HasKey(SaveKey))
        return;
    std::vector<OwedReward> leftOver;
    for (auto record = owed.begin(); record != owed.end() && record->first <= fromLastRun;) {
        leftOver.push_back(record->second);
        record = owed.erase(record);
    }
    fromLastRun = 0;
    Guarded([&] { // a listener's error comes out of the step as it ends, and must not stop the start
        const WholeStep step;
        Save(); // also drops what could not be read, which has been reported
        if (leftOver.empty())
            return;
        Log::Info("Paying {} rewards that the last run left owing", leftOver.size());
        for (const OwedReward& reward : leftOver)
            Guarded([&] { Give(reward, /*landing=*/false); }); // one bad record must not cost the others
    });
}

int OwedRewards::Owe(OwedKind kind, double amount, int card)
{
    if (!(amount > 0))
        return 0;
    const int id = kind == OwedKind::Cash ? FactoryMgr::Instance().CurFactoryID() : card;
    owed.emplace(++lastNumber, OwedReward{kind, amount, id});
    Save();
    return lastNumber;
}

void OwedRewards::Pay(int number)
{
    const auto debt = owed.extract(number);
    if (!debt)
        return;
    const WholeStep step;
    Save();
    Give(debt.mapped(), /*landing=*/true);
}

void OwedRewards::Save() const
{
    std::vector<OwedReward> records;
    for (const auto& [number, reward] : owed)
        records.push_back(reward);
    LocalSave::SetString(SaveKey, Serialization::ToJson(records));
}

} // namespace tide
