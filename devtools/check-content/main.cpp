/*
 * Runs every content rule and turns the outcome into printed lines and an exit code. Errors arrive
 * through the log, where the sink keeps one copy of each text; ids without content are counted but
 * do not fail the run.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/base/Files.h"
#include "engine/scene/Engine.h"

#include <CLI/CLI.hpp>

#include <set>

using namespace skerrow;

namespace {

size_t CountFiles() {
    // With an error code, a folder that cannot be opened yields an end iterator, so the count is
    // 0.
    std::error_code ignored;
    const std::filesystem::recursive_directory_iterator entries(Files::ContentFolder(), ignored);
    return std::count_if(begin(entries), end(entries), [](const auto& entry) { return entry.is_regular_file(); });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App options("Loads all of Skerrow's content and reports its mistakes.");
    bool listUnfilled = false;
    options.add_flag("--unfilled", listUnfilled, "List the ids that have no content yet");
    CLI11_PARSE(options, argc, argv);

    // A mistake in a base comes up again in each of its variants.
    std::set<std::string, std::less<>> errors;
    Log::SetSink([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error && errors.emplace(message).second)
            fmt::print("{}\n", message);
    });

    ContentCheck check;
    check.Run();
    // The sink stays until the engine is down, so errors logged during the reset still count.
    Engine::Reset();
    Log::SetSink({});

    if (listUnfilled)
        for (const std::string& id : check.UnfilledIds)
            fmt::print("unfilled: {}\n", id);
    fmt::print("content: files={} errors={} unfilled={}\n", CountFiles(), errors.size(), check.UnfilledIds.size());
    return errors.empty() ? 0 : 1;
}
