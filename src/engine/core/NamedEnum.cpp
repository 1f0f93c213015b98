/*
 * Reads the text of an enumerator list into name and value pairs and searches them linearly, by
 * value or by text. The names are views into the declaration, so its characters must outlive the
 * list.
 */
#include "engine/core/NamedEnum.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace tide::detail {

std::vector<EnumMember> ReadEnumDeclaration(std::string_view declaration)
{
    std::vector<EnumMember> members;
    int value = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const auto sides = Split(entry, '=');
        // An explicit value resets the counter: "Free = 1, Rare" gives Free 1 and Rare 2. A value
        // that ParseInt refuses makes value() throw.
        if (sides.size() > 1)
            value = ParseInt(sides[1]).value();
        if (const auto name = Trim(sides[0]); !name.empty())
            members.push_back({name, value++});
    }
    return members;
}

std::string NameOfMember(std::span<const EnumMember> members, int value)
{
    for (const auto& member : members)
        if (member.value == value)
            return std::string(member.name);
    return std::to_string(value);
}

std::optional<int> FindMember(std::span<const EnumMember> members, std::string_view text)
{
    // Stays empty for text that is no number, and an empty optional equals no member's value, so
    // then only the name can match.
    const auto number = ParseInt(text);
    for (const auto& member : members)
        if (number == member.value || EqualsIgnoringCase(member.name, Trim(text)))
            return member.value;
    return std::nullopt;
}

} // namespace tide::detail
