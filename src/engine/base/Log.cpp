/*
 * Passes each message to one process-wide sink; while that is empty, warnings and errors go to
 * stderr and infos are dropped.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace skerrow::Log {
namespace {

// Built on first use, so code that runs before main can already log.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

} // namespace

void Write(Level level, std::string_view message) {
    if (const Sink& sink = CurrentSink())
        sink(level, message);
    else if (level != Level::Info)
        std::fprintf(stderr, "%s: %.*s\n", level == Level::Error ? "error" : "warning",
                     static_cast<int>(message.size()), message.data());
}

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace skerrow::Log
