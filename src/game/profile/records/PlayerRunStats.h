#pragma once

#include <string>

namespace skerrow {

/// What the player achieved in one run.
struct PlayerRunStats {
    int GoldGained = 0;
    int GoodsGained = 0;
    int XPGained = 0;
    int ShipsKilled = 0;
    int TowersKilled = 0;
    int BountiesKilled = 0;
    int DocksKilled = 0;
    int BoatsKilled = 0;
    int BuoysKilled = 0;

    int GetTotal() const;
    /// Keeps the larger value of each counter, so a best run can mix several runs.
    void CompareStats(const PlayerRunStats& other);
    /// One counter to a line, without the goods.
    std::string ToString() const;

    bool operator==(const PlayerRunStats&) const = default;
};

/// Every counter with its name, in the order of the save file.
inline constexpr std::pair<const char*, int PlayerRunStats::*> RunStatCounters[] = {
    {"GoldGained", &PlayerRunStats::GoldGained},     {"GoodsGained", &PlayerRunStats::GoodsGained},
    {"XPGained", &PlayerRunStats::XPGained},         {"ShipsKilled", &PlayerRunStats::ShipsKilled},
    {"TowersKilled", &PlayerRunStats::TowersKilled}, {"BountiesKilled", &PlayerRunStats::BountiesKilled},
    {"DocksKilled", &PlayerRunStats::DocksKilled},   {"BoatsKilled", &PlayerRunStats::BoatsKilled},
    {"BuoysKilled", &PlayerRunStats::BuoysKilled},
};

} // namespace skerrow
