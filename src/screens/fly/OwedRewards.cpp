#include "screens/fly/OwedRewards.h"

#include "cards/ManagerCardMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/save/LocalSave.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace tide {
namespace {

using Json = nlohmann::json;

/// How a kind is written: [{"cash":5300,"world":1},{"diamonds":10},{"pieces":3,"card":3005}].
struct Field {
    OwedKind kind;
    const char* amount;
    const char* id; ///< null when the kind has none
};

constexpr Field Fields[] = {
    {OwedKind::Cash, "cash", "world"},
    {OwedKind::Diamonds, "diamonds", nullptr},
    {OwedKind::Pieces, "pieces", "card"},
};

const Field& FieldOf(OwedKind kind)
{
    return *std::ranges::find(Fields, kind, &Field::kind);
}

/// Null unless the record is one of those, with an amount above 0.
std::optional<OwedReward> Read(const Json& record)
{
    for (const Field& field : Fields) {
        const auto amount = record.find(field.amount);
        if (amount == record.end())
            continue;
        const auto id = field.id ? record.find(field.id) : record.end();
        const std::optional<int> idValue = id == record.end() ? std::nullopt : ParseInt(id->dump());
        if (!amount->is_number() || record.size() != (field.id ? 2u : 1u) || (field.id && !idValue))
            return std::nullopt;
        const auto value = amount->get<double>();
        if (!(value > 0 && std::isfinite(value)))
            return std::nullopt;
        return OwedReward{field.kind, value, idValue.value_or(0)};
    }
    return std::nullopt;
}

/// Cash goes to the purse on screen as its icons land, and to the world that earned it when it is left over.
void Give(const OwedReward& reward, bool landing)
{
    switch (reward.kind) {
    case OwedKind::Cash:
        if (landing)
            CurrencyMgr::Instance().AddCoin_reward(reward.amount);
        else
            CurrencyMgr::Instance().AddCoin(reward.amount, reward.id);
        break;
    case OwedKind::Diamonds:
        CurrencyMgr::Instance().AddDiamond(reward.amount);
        break;
    case OwedKind::Pieces:
        if (ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(reward.id))
            card->AddPiece(ToInt(reward.amount));
        break;
    }
}

} // namespace

OwedRewards::OwedRewards()
{
    const std::string text = LocalSave::GetString(SaveKey);
    if (text.empty())
        return;
    const Json records = Json::parse(text, nullptr, false);
    if (!records.is_array()) {
        LocalSave::ReportBadValue(SaveKey, text);
        return;
    }
    for (const Json& record : records) {
        if (const std::optional<OwedReward> reward = Read(record))
            owed.emplace(++fromLastRun, *reward);
        else
            LocalSave::ReportBadValue(SaveKey, record.dump());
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
    Save(); // also drops what could not be read, which has been reported
    if (leftOver.empty())
        return;
    Log::Info("Paying {} rewards that the last run left owing", leftOver.size());
    for (const OwedReward& reward : leftOver)
        Guarded([&] { Give(reward, /*landing=*/false); }); // one bad record must not cost the others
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
    Save();
    Give(debt.mapped(), /*landing=*/true);
}

void OwedRewards::Save() const
{
    Json records = Json::array();
    for (const auto& [number, reward] : owed) {
        const Field& field = FieldOf(reward.kind);
        Json& record = records.emplace_back(Json::object({{field.amount, reward.amount}}));
        if (field.id)
            record[field.id] = reward.id;
    }
    LocalSave::SetString(SaveKey, records.dump());
}

} // namespace tide
