#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace skerrow {

/// Scrambles save files by shifting every character one bit left. That discourages casual editing and protects
/// nothing. Plain texts are UTF-8, and failures throw SaveError.
namespace BrinkoSecurity {

/// Fails on a character that would not fit one UTF-16 unit once shifted: U+6C00 to U+6FFF, and U+8000 up.
std::u16string EncryptString(std::string_view text);
std::string DecryptString(std::u16string_view scrambled);

/// The scrambled text as big-endian UTF-16 after a byte-order mark.
std::string EncryptToBytes(std::string_view text);
/// Big-endian unless a byte-order mark says otherwise.
std::string DecryptBytes(std::string_view bytes);
std::string DecryptFile(const std::filesystem::path& file);

} // namespace BrinkoSecurity

} // namespace skerrow
