#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skerrow {

/// Takes the first character off a text that is not empty. Bytes that are not UTF-8 give none and go one at a time.
std::optional<char32_t> TakeCodePoint(std::string_view& text);

void AppendUtf8(std::string& text, char32_t codePoint);

constexpr bool IsSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

} // namespace skerrow
