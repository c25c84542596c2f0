#pragma once

#include "engine/base/Statics.h"

#include <string>

namespace skerrow {

struct Resolution {
    int Width = 1920;
    int Height = 1080;
    int RefreshRate = 60;

    /// "1920 x 1080 @ 60Hz".
    std::string ToString() const;
};

/// What the game knows of the machine. The defaults describe a middling desktop, and stand for whatever is unknown.
struct DeviceFigures {
    std::string Name = "Unknown";
    std::string Model = "Unknown";
    std::string OperatingSystem = "Unknown";
    /// In MB.
    int SystemMemory = 8192;
    int GraphicsMemory = 1024;
    int ProcessorCount = 6;
    /// In MHz.
    int ProcessorFrequency = 2800;
    float DotsPerInch = 96;
    Resolution Display;

    /// Asks the machine. The display is known only while there is a window.
    static DeviceFigures Measure(bool isSoftwareRendered);
};

/// Measured when the window opens. Tests and tools keep the defaults, and so run alike on every machine.
inline DeviceFigures ThisDevice = Resettable(ThisDevice);

} // namespace skerrow
