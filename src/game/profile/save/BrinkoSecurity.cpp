/*
 * Converts plain text to shifted UTF-16 and back, either as units in memory or as the bytes of a
 * file. Both encoders take the text apart through TakeScrambled, which throws on a character that
 * does not fit. Reading runs the other way, from DecryptFile through DecryptBytes to
 * DecryptString, which undoes the shift.
 */
#include "game/profile/save/BrinkoSecurity.h"

#include "engine/base/Files.h"
#include "engine/base/Utf8.h"
#include "game/profile/save/SaveError.h"

namespace skerrow {

namespace {

// Changing this would make every existing save unreadable.
constexpr int Shift = 1;

constexpr std::string_view BigEndianMark = "\xFE\xFF";
constexpr std::string_view LittleEndianMark = "\xFF\xFE";

/// Shifts the next character of the text, which is taken off it.
char16_t TakeScrambled(std::string_view& text) {
    // A document is ASCII, apart from what older versions wrote.
    if (const auto byte = static_cast<unsigned char>(text.front()); byte < 0x80) {
        text.remove_prefix(1);
        // "A" is 0x41 and becomes 0x82. The highest ASCII value gives 0xFE, so this path needs no
        // range check.
        return static_cast<char16_t>(byte << Shift);
    }
    const std::optional<char32_t> character = TakeCodePoint(text);
    // The shift is done in 32 bits so that an overflow shows: U+8000 becomes 0x10000, which is too
    // large, and U+6C00 becomes 0xD800, a surrogate.
    const char32_t unit = character.value_or(0) << Shift;
    if (!character || unit > 0xFFFF || IsSurrogate(unit))
        throw SaveError("the text holds a character that cannot be scrambled");
    return static_cast<char16_t>(unit);
}

} // namespace

std::u16string BrinkoSecurity::EncryptString(std::string_view text) {
    // Each character takes at least one byte and yields one unit, so the byte count is always room
    // enough. The rest is cut off afterwards.
    std::u16string scrambled(text.size(), 0);
    size_t length = 0;
    while (!text.empty())
        scrambled[length++] = TakeScrambled(text);
    scrambled.resize(length);
    return scrambled;
}

std::string BrinkoSecurity::DecryptString(std::u16string_view scrambled) {
    std::string text;
    text.reserve(scrambled.size());
    // Shifting right leaves at most 0x7FFF, so no unit can turn into a surrogate here.
    for (char16_t unit : scrambled)
        AppendUtf8(text, unit >> Shift);
    return text;
}

std::string BrinkoSecurity::EncryptToBytes(std::string_view text) {
    // Room for the mark and two bytes per unit, again counted from the bytes of the text.
    std::string bytes(BigEndianMark.size() + 2 * text.size(), 0);
    std::ranges::copy(BigEndianMark, bytes.begin());
    char* next = bytes.data() + BigEndianMark.size();
    while (!text.empty()) {
        const char16_t unit = TakeScrambled(text);
        *next++ = static_cast<char>(unit >> 8);
        *next++ = static_cast<char>(unit);
    }
    bytes.resize(next - bytes.data());
    return bytes;
}

std::string BrinkoSecurity::DecryptBytes(std::string_view bytes) {
    const bool littleEndian = bytes.starts_with(LittleEndianMark);
    if (littleEndian || bytes.starts_with(BigEndianMark))
        bytes.remove_prefix(2);
    // An odd byte at the end is left out.
    std::u16string units(bytes.size() / 2, 0);
    for (size_t i = 0; i < units.size(); ++i) {
        // Without the cast, a signed char of 0x80 or more would extend its sign and spoil the
        // other half of the unit.
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(littleEndian ? second << 8 | first : first << 8 | second);
    }
    return DecryptString(units);
}

std::string BrinkoSecurity::DecryptFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes)
        throw SaveError("the file cannot be read");
    return DecryptBytes(*bytes);
}

} // namespace skerrow
