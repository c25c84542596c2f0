#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose members have names both ways: `ENUM(Tide, NONE = -1, EBB, FLOOD);`.
/// A member's value, where given, is a decimal number.
#define ENUM(Name, ...) SKERROW_ENUM(inline, Name, #__VA_ARGS__, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) SKERROW_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define SKERROW_ENUM(linkage, Name, members, ...)                                                                      \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] linkage const ::skerrow::EnumTable& TableOf(Name) {                                               \
        static const ::skerrow::EnumTable table(#Name, members);                                                       \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace skerrow {

/// The members of one enumeration, in declared order.
class EnumTable {
public:
    EnumTable(std::string_view name, std::string_view declaration);

    /// A value that is no member is named by its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::string_view Name;
    std::vector<std::string_view> Names;
    std::vector<int> Values;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { TableOf(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

/// The member with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = TableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> members;
    for (int value : TableOf(E{}).Values)
        members.push_back(static_cast<E>(value));
    return members;
}

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

} // namespace skerrow

template <skerrow::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, format_context& context) const {
        return formatter<std::string_view>::format(skerrow::EnumName(value), context);
    }
};
