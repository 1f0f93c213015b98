// The "Skills" cell of a card or a CEO: keys of skill rows, separated by commas.
#pragma once

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <vector>

namespace tide {

/// The rows named, in order. A key without a row is logged and left out, and so, silently, is anything but a number.
template <class SkillRow>
std::vector<const SkillRow*> ReadSkillList(std::string_view cell)
{
    std::vector<const SkillRow*> skills;
    for (const std::string_view piece : Split(cell, ','))
        if (const std::optional<int> key = ParseInt(piece))
            if (const SkillRow* row = SkillRow::GetRef(*key))
                skills.push_back(row);
    return skills;
}

} // namespace tide
