/*
 * Converts between UTF-8 bytes and code points, one character at a time. Decoding shortens the
 * caller's view as it reads; encoding appends to a string and expects a valid code point, as it
 * checks nothing itself.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace skerrow {

namespace {

size_t EncodedLength(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

} // namespace

std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes before the checks, so a failure costs one byte and decoding can
    // resume at the next.
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || text.size() < length - 1)
        return std::nullopt;
    // The mask keeps the lead's payload bits: E2 82 AC has length 3, so 0x0F leaves 2, and the
    // loop makes 0x82 and then 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // The length check refuses overlong forms, such as C0 80 for zero.
    if (EncodedLength(codePoint) != length || codePoint > 0x10FFFF || IsSurrogate(codePoint))
        return std::nullopt;
    text.remove_prefix(length - 1);
    return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    constexpr char32_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    size_t following = EncodedLength(codePoint) - 1;
    text += static_cast<char>(leadMarks[following] | codePoint >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

} // namespace skerrow
