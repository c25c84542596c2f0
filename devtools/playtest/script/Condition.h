#pragma once

#include "devtools/playtest/script/Arguments.h"

namespace skerrow::playtest {

struct Verdict {
    bool Holds = false;
    /// What the probe saw, for the failure message.
    std::string Seen;
};

/// Reads and tests `[not] PROBE ARGUMENTS [OPERATOR VALUE]`. Without an operator the probe must answer true or false.
Verdict Judge(Arguments& arguments);

/// Whether the condition holds on this frame; one that asks after something not there yet does not.
bool HoldsNow(Arguments condition);

} // namespace skerrow::playtest
