#include "platform/DeviceFigures.h"

#include "engine/base/Text.h"

#include <SDL.h>
#include <fstream>
#include <sys/utsname.h>

namespace skerrow {
namespace {

/// A processor that also has to draw leaves the game no more than a weak phone would.
constexpr int MostMemoryWithoutCard = 4096;
constexpr int MostProcessorsWithoutCard = 2;

/// Displays that do not know their own size report values outside these.
constexpr float LeastDotsPerInch = 50;
constexpr float MostDotsPerInch = 700;

/// What follows the prefix on the first line that starts with it; empty when there is none.
std::string ReadLine(const char* path, std::string_view prefix = "") {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(prefix))
            return std::string(Trim(std::string_view(line).substr(prefix.size()), " \t:"));
    return {};
}

void TakeIfKnown(int& figure, double measured) {
    if (measured >= 1)
        figure = TruncateToInt(measured);
}

double ReadNumber(const char* path, std::string_view prefix = "") {
    return ParseDouble(ReadLine(path, prefix)).value_or(0);
}

void ReadNames(DeviceFigures& device) {
    if (utsname system; uname(&system) == 0) {
        device.Name = system.nodename;
        device.OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    if (const std::string model = ReadLine("/sys/class/dmi/id/product_name"); !model.empty())
        device.Model = model;
}

void ReadPower(DeviceFigures& device) {
    TakeIfKnown(device.SystemMemory, SDL_GetSystemRAM());
    TakeIfKnown(device.GraphicsMemory, ReadNumber("/sys/class/drm/card0/device/mem_info_vram_total") / (1 << 20));
    TakeIfKnown(device.ProcessorCount, SDL_GetCPUCount());
    // The present clock falls while the machine idles, so the highest is preferred.
    const double highest = ReadNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") / 1000;
    TakeIfKnown(device.ProcessorFrequency, highest > 0 ? highest : ReadNumber("/proc/cpuinfo", "cpu MHz"));
}

void ReadDisplay(DeviceFigures& device) {
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        TakeIfKnown(device.Display.Width, mode.w);
        TakeIfKnown(device.Display.Height, mode.h);
        TakeIfKnown(device.Display.RefreshRate, mode.refresh_rate);
    }
    float dots = 0;
    if (SDL_GetDisplayDPI(0, &dots, nullptr, nullptr) == 0 && dots >= LeastDotsPerInch && dots <= MostDotsPerInch)
        device.DotsPerInch = dots;
}

} // namespace

std::string Resolution::ToString() const {
    return fmt::format("{} x {} @ {}Hz", Width, Height, RefreshRate);
}

DeviceFigures DeviceFigures::Measure(bool isSoftwareRendered) {
    DeviceFigures device;
    ReadNames(device);
    ReadPower(device);
    ReadDisplay(device);
    if (isSoftwareRendered) {
        device.GraphicsMemory = 0;
        device.SystemMemory = std::min(device.SystemMemory, MostMemoryWithoutCard);
        device.ProcessorCount = std::min(device.ProcessorCount, MostProcessorsWithoutCard);
    }
    return device;
}

} // namespace skerrow
