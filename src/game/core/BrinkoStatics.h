#pragma once

namespace skerrow {

/// Helpers and constants that the whole game shares.
class BrinkoStatics {
public:
    // PENDING: the device's performance score.
    static bool DoesMeetMediumRequirements() { return true; }
};

} // namespace skerrow
