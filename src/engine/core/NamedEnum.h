// Enumerations that know the names of their members, for save keys, table cells and logs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` at namespace scope. Explicit values must be decimal literals:
///     NAMED_ENUM(ChestRarity, Free = 1, Rare, Epic);
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name)                                                  \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace tide {

template <class E>
concept NamedEnum = requires(E value)
{
    EnumDeclaration(value);
};

namespace detail {

struct EnumMember {
    std::string_view name;
    int value;
};

std::vector<EnumMember> ReadEnumDeclaration(std::string_view declaration);
std::string NameOfMember(std::span<const EnumMember> members, int value);
std::optional<int> FindMember(std::span<const EnumMember> members, std::string_view text);

template <NamedEnum E>
std::span<const EnumMember> MembersOf()
{
    static const std::vector<EnumMember> members = ReadEnumDeclaration(EnumDeclaration(E{}));
    return members;
}

} // namespace detail

/// The member's name, or the number for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value)
{
    return detail::NameOfMember(detail::MembersOf<E>(), static_cast<int>(value));
}

/// The member with that name (in any case) or that number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text)
{
    const auto value = detail::FindMember(detail::MembersOf<E>(), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : detail::MembersOf<E>())
        values.push_back(static_cast<E>(member.value));
    return values;
}

template <NamedEnum E>
bool IsEnumMember(E value)
{
    for (const auto& member : detail::MembersOf<E>())
        if (member.value == static_cast<int>(value))
            return true;
    return false;
}

} // namespace tide
