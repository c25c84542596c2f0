#pragma once

#include "engine/base/Enum.h"

// Forgiving readers of enumerations: what names no member gives the value 0.
namespace skerrow::BrinkoStatics {

/// The value of the member that the text names, leniently.
std::optional<int> FindEnumMember(const EnumTable& table, std::string_view text);

template <NamedEnum T>
std::vector<T> GetEnumValues() {
    return EnumValues<T>();
}

template <NamedEnum T>
bool IsEnumDefined(int value) {
    return std::ranges::count(TableOf(T{}).Values, value) > 0;
}

/// Tries the trimmed text as it is, capitalised, in lower case and in upper case.
template <NamedEnum T>
bool IsEnumDefined(std::string_view value) {
    return FindEnumMember(TableOf(T{}), value).has_value();
}

template <NamedEnum T>
T ParseEnum(int value) {
    return IsEnumDefined<T>(value) ? static_cast<T>(value) : T{};
}

template <NamedEnum T>
T ParseEnum(std::string_view value) {
    return static_cast<T>(FindEnumMember(TableOf(T{}), value).value_or(0));
}

template <NamedEnum T>
bool TryParseEnum(int value, T& result) {
    result = ParseEnum<T>(value);
    return IsEnumDefined<T>(value);
}

/// True for any text but the empty one, even when it names no member.
template <NamedEnum T>
bool TryParseEnum(std::string_view value, T& result) {
    result = BrinkoStatics::ParseEnum<T>(value);
    return !value.empty();
}

} // namespace skerrow::BrinkoStatics
