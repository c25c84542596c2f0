/*
 * Appends each event to a file in the data folder as one JSON object on its own line, built in
 * full first so that its length can count against the size limit.
 */
#include "platform/services/AnalyticsLog.h"

#include "engine/base/DateTime.h"

#include <fstream>

namespace skerrow::AnalyticsLog {
namespace {

std::string Json(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            quoted += c;
    }
    return quoted + '"';
}

// A bool lands here too, and fmt writes it as true or false, as JSON needs.
template <std::integral Number>
std::string Json(Number value) {
    return fmt::format("{}", value);
}

} // namespace

Files::Path File() {
    return Files::DataFolder() / "analytics.jsonl";
}

void Record(std::string_view event, const Fields& fields) {
    std::string line = fmt::format(R"({{"event":{},"time":{})", Json(event), Json(Clock::Now().ToString()));
    for (const auto& [key, value] : fields)
        line += fmt::format(",{}:{}", Json(key), std::visit([](const auto& held) { return Json(held); }, value));
    line += "}\n";

    // A failed size query, as for a missing file, leads to creating the folder. With 262,100 bytes
    // stored, a line of 60 would pass the limit of 262,144, so the file is first renamed over the
    // old one.
    std::error_code error;
    if (const uintmax_t size = std::filesystem::file_size(File(), error); error)
        std::filesystem::create_directories(Files::DataFolder(), error);
    else if (size + line.size() > LargestFile)
        std::filesystem::rename(File(), File().replace_extension(".old.jsonl"), error);
    std::ofstream(File(), std::ios::app) << line;
}

} // namespace skerrow::AnalyticsLog
