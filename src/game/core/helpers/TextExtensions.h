#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Text.h"

namespace skerrow {
inline namespace BrinkoObjectExtensions {

/// "LEGENDARY" gives "Legendary".
std::string FirstLetterUppercase(std::string_view word);
template <NamedEnum E>
std::string FirstLetterUppercase(E member) {
    return FirstLetterUppercase(EnumName(member));
}

/// False for an empty source.
inline bool ToLowerEquals(std::string_view source, std::string_view compare) {
    return !source.empty() && EqualsIgnoringCase(source, compare);
}
inline bool ToLowerContains(std::string_view source, std::string_view compare) {
    return ContainsText(ToLower(source), ToLower(compare));
}

/// Takes line ends, NULs and double quotes off both ends.
std::string RemoveNullChars(std::string_view source);
/// Every blank starts another word, even an empty one.
int GetWordCount(std::string_view value);
inline bool IsOneWord(std::string_view value) {
    return GetWordCount(value) == 1;
}

/// Also true for the same time.
inline bool IsDateLaterThan(DateTime sourceTime, DateTime timeToCompare) {
    return sourceTime >= timeToCompare;
}
/// "12/24/2030 6:05 PM".
std::string FormatDate(DateTime date);

} // namespace BrinkoObjectExtensions
} // namespace skerrow
