#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Lists.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/profile/save/SaveError.h"

// The texts that values have in a save document.
namespace skerrow::SaveDocument {

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return std::string(BoolText(value));
    else if constexpr (std::is_same_v<T, float>)
        return fmt::format("{:.7G}", value);
    else if constexpr (std::is_same_v<T, Vec3>)
        return VectorExtensions::ToText(value);
    else if constexpr (std::is_same_v<T, DateTime>)
        return value.ToString();
    else if constexpr (NamedEnum<T>)
        return EnumName(value);
    else if constexpr (std::is_same_v<T, int>)
        return std::to_string(value);
    else
        return std::string(value);
}

/// A few flags are written this way instead of "True" and "False".
inline std::string_view LowerCaseFlag(bool value) {
    return value ? "true" : "false";
}

/// Reads "(1.50, 0.00, -2.25)". A component that is missing or no number is 0.
inline Vec3 ParseVector(std::string_view text) {
    return *VectorExtensions::TryParse(std::string(text) + ",,");
}

/// Letter case and blanks around the name are ignored. Numbers are not names.
template <NamedEnum E>
std::optional<E> ParseMember(std::string_view text) {
    const EnumTable& table = TableOf(E{});
    for (size_t i = 0; i < table.Names.size(); ++i)
        if (EqualsIgnoringCase(table.Names[i], Trim(text)))
            return static_cast<E>(table.Values[i]);
    return std::nullopt;
}

template <class T>
std::optional<T> FromText(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>)
        return ParseBool(text);
    else if constexpr (std::is_same_v<T, float>)
        return ParseFloat(text);
    else if constexpr (std::is_same_v<T, Vec3>)
        return ParseVector(text);
    else if constexpr (std::is_same_v<T, DateTime>)
        return DateTime::Parse(text);
    else if constexpr (NamedEnum<T>)
        return ParseMember<T>(text);
    else if constexpr (std::is_same_v<T, int>)
        return ParseInt(text);
    else
        return T(text);
}

/// A text that does not parse gives zero, false, the earliest date or the member whose value is 0.
template <class T>
T Lenient(std::string_view text) {
    return FromText<T>(text).value_or(T{});
}

/// A text that does not parse makes the whole document unreadable.
template <class T>
T Strict(std::string_view text) {
    if (const std::optional<T> value = FromText<T>(text))
        return *value;
    throw SaveError(fmt::format("unreadable value '{}'", text));
}

} // namespace skerrow::SaveDocument
