#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the process locale, and only ASCII letters have a case.
// Numbers are written with fmt::format, which gives floats their shortest form.
namespace skerrow {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// "LEGENDARY" gives "Legendary".
std::string Capitalised(std::string_view word);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
inline bool ContainsText(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so an empty text gives one. The pieces point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between blanks, none of them empty.
std::vector<std::string_view> Words(std::string_view text);

/// The text of each element, with the separator between them.
template <class List, class ToText>
std::string Join(const List& list, std::string_view separator, ToText toText) {
    std::string joined;
    for (std::string_view before; const auto& element : list) {
        joined.append(before).append(toText(element));
        before = separator;
    }
    return joined;
}

// The whole text, apart from blanks around it, must be the value.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// Only finite numbers are accepted.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// "True" or "False".
inline std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}
/// 1234567 gives "1,234,567".
std::string WithThousands(int64_t value);

/// The same on every machine and in every run.
uint32_t StableHash(std::string_view text);

/// " (did you mean 'X'?)" for the candidate nearest to a mistyped name; empty when there are none.
std::string SuggestName(std::string_view mistyped, std::span<const std::string_view> candidates);

} // namespace skerrow
