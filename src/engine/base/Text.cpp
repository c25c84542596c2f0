/*
 * Compares, cuts, converts and hashes text byte by byte; case changes touch ASCII letters only and
 * leave multi-byte UTF-8 characters alone. The number readers share one template, and the
 * case-blind functions fold through the same two helpers. Trimming and splitting return views into
 * the caller's text, which must outlive them, while functions that change text build a new string.
 * Text that can't be read as a value gives an empty optional, not an exception.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <utility>

namespace skerrow {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so one is dropped here. In "+-5" it stays, which makes
    // the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for the type sets the error, and leftovers as in "12px" stop the parse
    // short of the end.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Levenshtein distance, ignoring case, kept in one row: row[j] is the cost of turning the letters
// of a read so far into the first j of b. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, so
// the distance is 1.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j < row.size(); ++j) {
            const size_t replaced = diagonal + (Lower(letter) != Lower(b[j - 1]));
            // The old row[j] is handed back because the next column needs it as its diagonal.
            diagonal = std::exchange(row[j], std::min({replaced, row[j] + 1, row[j - 1] + 1}));
        }
    }
    return row.back();
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string Capitalised(std::string_view word) {
    std::string result = ToLower(word);
    if (!result.empty())
        result.front() = Upper(result.front());
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match forever, so it skips the loop. Each match is cut off with
    // what precedes it, so inserted text is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    for (bool value : {true, false})
        if (EqualsIgnoringCase(Trim(text), BoolText(value)))
            return value;
    return std::nullopt;
}

std::string WithThousands(int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the earlier positions valid: 1234567 gets commas at 4 and then
    // 1. For -123456 the loop stops at 1, so none follows the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, ",");
    return text;
}

uint32_t StableHash(std::string_view text) {
    uint32_t hash = 2166136261u; // FNV-1a
    // Unsigned bytes keep the hash the same whether or not the platform's char is signed.
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string SuggestName(std::string_view mistyped, std::span<const std::string_view> candidates) {
    // The first of equally near names wins, and no distance is too great to be suggested.
    const auto nearest =
        std::ranges::min_element(candidates, {}, [&](std::string_view name) { return EditDistance(mistyped, name); });
    return nearest == candidates.end() ? "" : fmt::format(" (did you mean '{}'?)", *nearest);
}

} // namespace skerrow
