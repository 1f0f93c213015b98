// The CEOs and the sum of their skills. They are loaded from the save, but cannot be hired and affect nothing.
#pragma once

#include "framework/tables/CardRows.h"

#include <map>
#include <vector>

namespace tide {

struct CEOInfo {
    const RefCEO& refCEO;
    std::vector<const RefCEOSkill*> skillList;
    int lv;
};

class CEOMgr : public Singleton<CEOMgr> {
public:
    void Init();

    int HireCount() const { return hireCount; }
    /// What the levels of all CEOs add to that skill.
    float GetAddition(CEOSkillType type) const;

private:
    void SumAdditions();

    int hireCount = 0;
    std::vector<CEOInfo> infoList;
    std::map<CEOSkillType, float> additions;
};

} // namespace tide
