/*
 * Keeps one card's level, pieces and position per world, read from the save on construction and
 * written back at each change. Pieces enter through AddPiece, which unlocks and upgrades. Both
 * steps go through SetLv and SetPiece, so that memory, save and nextRefLv stay in step. An unlock
 * is passed on to ManagerCardMgr, while an upgrade sends its own message and mission report.
 */
#include "cards/ManagerCardInfo.h"

#include "cards/ManagerCardMgr.h"
#include "cards/SkillList.h"
#include "engine/core/Format.h"
#include "framework/bus/ReportMission.h"
#include "framework/save/LocalSave.h"
#include "framework/tables/FactoryRows.h"
#include "simulation/factory/FactoryMgr.h"

namespace tide {
namespace {

constexpr std::string_view UnlockKey = "{0}_MgrCardIsUnlock";
constexpr std::string_view LvKey = "{0}_MgrCardLv";
constexpr std::string_view PieceKey = "{0}_MgrCardCurPiece";
constexpr std::string_view AssignKey = "{0}_{1}_AssignPosID"; // world, card

} // namespace

ManagerCardInfo::ManagerCardInfo(const RefManagerCard& row)
    : refCard(row), skillList(ReadSkillList<RefManagerCardSkill>(row.Skills)),
      lv(LocalSave::GetInt(Format(LvKey, row.Index), 0, {0, MaxLv})),
      piece(LocalSave::GetInt(Format(PieceKey, row.Index), 0, {0}))
{
    // The flag and the level each prove ownership, so damage to one of them does not cost the card.
    if (lv == 0 && LocalSave::GetBool(Format(UnlockKey, row.Index)))
        lv = 1;
    for (const auto& [worldID, world] : RefWorld::Rows())
        assignPosIDDic[worldID] = LocalSave::GetInt(Format(AssignKey, worldID, row.Index), 0, {0});
    // GetRefLv is static and reads only the table, so this works while ManagerCardMgr::Init is
    // still building its cards.
    RefreshRefLv();
}

void ManagerCardInfo::AddPiece(int count)
{
    if (count <= 0)
        return;
    // The first piece is spent on the unlock itself: 5 pieces for a locked card leave it at level
    // 1 with 4 pieces.
    if (!IsUnlock()) {
        Unlock();
        --count;
    }
    // Added as double, because the sum of two ints could overflow an int.
    SetPiece(ToInt(static_cast<double>(piece) + count));
    // Each Upgrade moves nextRefLv on, so every pass compares with a new price. With 10 pieces and
    // prices of 3 and 5, the card rises two levels and keeps 2. A null nextRefLv ends the loop and
    // further pieces just pile up.
    while (nextRefLv && piece >= nextRefLv->Exp)
        Upgrade();
}

float ManagerCardInfo::GetSkillEffect(ManagerCardSkill skill) const
{
    // Rarity and level both count as steps above 1. A row with Value 0.1, RarityMul 0.05 and LvMul
    // 0.01 gives 0.1 + 0.05 + 0.05 = 0.2 at rarity 2 and level 6.
    const auto raritySteps = static_cast<float>(static_cast<int>(refCard.Rarity) - 1);
    const auto levelSteps = static_cast<float>(IsUnlock() ? lv - 1 : 0);
    float effect = 0;
    for (const RefManagerCardSkill* row : skillList)
        if (row->Skill == skill)
            effect += row->Value + row->RarityMul * raritySteps + row->LvMul * levelSteps;
    return effect;
}

int ManagerCardInfo::GetAssignID(int worldID) const
{
    const auto record = assignPosIDDic.find(worldID);
    return record == assignPosIDDic.end() ? 0 : record->second;
}

int ManagerCardInfo::GetAssignID() const
{
    return GetAssignID(FactoryMgr::Instance().CurWorldID());
}

void ManagerCardInfo::Assign(int posID, int worldID)
{
    assignPosIDDic[worldID] = posID;
    LocalSave::SetInt(Format(AssignKey, worldID, refCard.Index), posID);
}

void ManagerCardInfo::Unlock()
{
    LocalSave::SetBool(Format(UnlockKey, refCard.Index), true);
    // The level is set before the announcement, so that listeners already find the card unlocked.
    SetLv(1);
    ManagerCardMgr::Instance().MgrCardCountChange();
}

void ManagerCardInfo::Upgrade()
{
    // The pieces are paid first, because SetLv replaces nextRefLv with the price of the following
    // level.
    SetPiece(piece - nextRefLv->Exp);
    SetLv(lv + 1);
    Send::SendMsg(SendType::MgrCardUpgrade);
    ReportMission(MissionType::UpgradeManager, 1);
}

void ManagerCardInfo::SetLv(int newLv)
{
    lv = newLv;
    LocalSave::SetInt(Format(LvKey, refCard.Index), lv);
    RefreshRefLv();
}

void ManagerCardInfo::SetPiece(int count)
{
    piece = count;
    LocalSave::SetInt(Format(PieceKey, refCard.Index), piece);
}

void ManagerCardInfo::RefreshRefLv()
{
    nextRefLv = lv < MaxLv ? ManagerCardMgr::GetRefLv(refCard.Rarity, lv + 1) : nullptr;
}

} // namespace tide
