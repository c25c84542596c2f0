#pragma once

#include "engine/base/Files.h"

#include <string>
#include <variant>
#include <vector>

/// Analytics events, kept on this machine as lines of JSON. A full file replaces the one before it and a new one is
/// begun, so the two together stay within a fixed size.
namespace skerrow::AnalyticsLog {

using Value = std::variant<std::string, int, bool>;
using Fields = std::vector<std::pair<std::string, Value>>;

inline constexpr size_t LargestFile = 256 * 1024;

Files::Path File();
/// An event that cannot be written is dropped.
void Record(std::string_view event, const Fields& fields = {});

} // namespace skerrow::AnalyticsLog
