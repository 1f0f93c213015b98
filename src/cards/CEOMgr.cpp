/*
 * Loads the CEOs' levels from the save and keeps a total per skill type, rebuilt whenever a
 * CEOUpgrade message arrives.
 */
#include "cards/CEOMgr.h"

#include "cards/SkillList.h"
#include "engine/core/Format.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

namespace tide {

void CEOMgr::Init()
{
    hireCount = LocalSave::GetInt("HireCEOCount", 0, {0});
    // Appends without clearing, so Init must run once; a second run would double every sum.
    for (const auto& [index, row] : RefCEO::Rows())
        infoList.push_back(
            {row, ReadSkillList<RefCEOSkill>(row.Skills), LocalSave::GetInt(Format("CEOLv_{0}", index), 0, {0})});
    SumAdditions();
    Send::RegisterMsg(SendType::CEOUpgrade, this, &CEOMgr::SumAdditions);
}

float CEOMgr::GetAddition(CEOSkillType type) const
{
    const auto sum = additions.find(type);
    return sum == additions.end() ? 0 : sum->second;
}

void CEOMgr::SumAdditions()
{
    // Starts from nothing, or each upgrade would add the old totals again. A skill with Add 0.5 at
    // level 3 gives 1.5, and level 0 gives nothing.
    additions.clear();
    for (const CEOInfo& ceo : infoList)
        for (const RefCEOSkill* skill : ceo.skillList)
            additions[skill->CEOSkillType] += skill->Add * static_cast<float>(ceo.lv);
}

} // namespace tide
