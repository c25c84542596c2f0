#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The program's log. An error means a defect in code or content: tests and play scripts fail on one.
namespace skerrow::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

/// Redirects the log and returns the sink it replaces. With an empty sink, warnings and errors go to the terminal.
Sink SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace skerrow::Log
