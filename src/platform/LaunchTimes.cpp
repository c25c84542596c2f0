/*
 * Measures the start-up from the moment the kernel started the process. Stages are collected with
 * their times until the first frame is shown, which closes the list and prints it if that was
 * asked for. Later calls, which come with every frame, do nothing.
 */
#include "platform/LaunchTimes.h"

#include "engine/base/Files.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace skerrow::LaunchTimes {
namespace {

struct Stage {
    std::string Name;
    double Seconds;
};

bool Printed = false;
bool Shown = false;
std::vector<Stage> Stages;

double SteadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The process's start on the steady clock, from the kernel's record of it in ticks since boot.
double FindLaunch() {
    const double now = SteadyNow();
    timespec sinceBoot{};
    const std::optional<std::string> record = Files::Read("/proc/self/stat");
    // The name in brackets may hold blanks; the start time is the 20th field after it.
    const std::size_t afterName = record ? record->rfind(')') : std::string::npos;
    // If the start cannot be found, times count from the first call instead.
    if (afterName == std::string::npos || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return now;
    std::size_t field = afterName + 1;
    // The search begins at the blank before the first field after the name, so 19 moves reach the
    // blank before the 20th.
    for (int skipped = 0; skipped < 19 && field != std::string::npos; ++skipped)
        field = record->find(' ', field + 1);
    if (field == std::string::npos)
        return now;
    const double startTicks = std::strtod(record->c_str() + field + 1, nullptr);
    const double bootSeconds = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9;
    // With 100 ticks a second, a start at tick 5000 and 52.5 s since boot give an age of 2.5 s.
    const double age = bootSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
    return age >= 0 ? now - age : now;
}

} // namespace

double SinceLaunch() {
    static const double launch = FindLaunch();
    return SteadyNow() - launch;
}

void Mark(std::string_view stage) {
    if (!Shown)
        Stages.push_back({std::string(stage), SinceLaunch()});
}

void SetPrinted(bool printed) {
    Printed = printed;
}

void FrameShown() {
    if (std::exchange(Shown, true))
        return;
    const double shown = SinceLaunch();
    if (!Printed)
        return;
    std::string line = fmt::format("first frame {:.3f} s after launch:", shown);
    for (const Stage& stage : Stages)
        line += fmt::format(" {} {:.3f},", stage.Name, stage.Seconds);
    // Overwrites the last comma, or the colon when no stage was marked.
    line.back() = '\n';
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

} // namespace skerrow::LaunchTimes
