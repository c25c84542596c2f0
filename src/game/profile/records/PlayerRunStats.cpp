/*
 * Adds up, merges and prints the counters of a run. GetTotal and CompareStats walk
 * RunStatCounters, so a counter missing from that table is missed by both, while ToString lists
 * its counters by hand.
 */
#include "game/profile/records/PlayerRunStats.h"

#include "engine/base/Saturating.h"

#include <fmt/format.h>

namespace skerrow {

int PlayerRunStats::GetTotal() const {
    int total = 0;
    for (const auto& [name, counter] : RunStatCounters)
        total = SaturatingAdd(total, this->*counter);
    return total;
}

void PlayerRunStats::CompareStats(const PlayerRunStats& other) {
    for (const auto& [name, counter] : RunStatCounters)
        this->*counter = std::max(this->*counter, other.*counter);
}

std::string PlayerRunStats::ToString() const {
    return fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}", GoldGained, XPGained, ShipsKilled, TowersKilled,
                       BountiesKilled, DocksKilled, BoatsKilled, BuoysKilled);
}

} // namespace skerrow
