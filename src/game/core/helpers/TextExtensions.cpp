/*
 * Small text helpers on top of the engine's string functions. FormatDate cuts its pieces out by
 * fixed character positions.
 */
#include "game/core/helpers/TextExtensions.h"

#include "engine/base/Lists.h"

namespace skerrow {
inline namespace BrinkoObjectExtensions {

using namespace std::string_view_literals;

std::string FirstLetterUppercase(std::string_view word) {
    return Capitalised(word);
}

std::string RemoveNullChars(std::string_view source) {
    // The sv suffix keeps the NUL in the set; a plain C string would end there.
    return std::string(Trim(source, "\r\n\0\""sv));
}

int GetWordCount(std::string_view value) {
    return value.empty() ? 0 : CountOf(Split(value, ' '));
}

std::string FormatDate(DateTime date) {
    const std::string text = date.ToString(); // MM/dd/yyyy HH:mm:ss
    const int hour = ParseInt(text.substr(11, 2)).value_or(0);
    // Hours 0 and 12 both give 12, and 13 gives 1.
    return fmt::format("{} {}:{} {}", text.substr(0, 10), (hour + 11) % 12 + 1, text.substr(14, 2),
                       hour < 12 ? "AM" : "PM");
}

} // namespace BrinkoObjectExtensions
} // namespace skerrow
