/*
 * Names achievements and keeps a clamped count for those in the table. Find is the gate:
 * AchievementManager ignores ids that the table lacks, and TargetOf gives them 1. Counts are
 * stored as whole steps in Tally, while GetValue and SetValue speak in percent and convert through
 * the target.
 */
#include "game/services/Achievements.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"

#include <map>

namespace skerrow {
namespace Achievements {
namespace {

// Every achievement counted towards a target. One table serves the account's targets and AchievementManager's own
// tally, so the kraken's severed arms, which the account counts, are in the tally too.
constexpr Description Table[] = {
    {CoinsCollected, "Coins fished out", 1000},
    {DocksDestroyed, "Docks wrecked", 100},
    {BoatsDestroyed, "Boats scuttled", 100},
    {ChestsCollected, "Chests hauled aboard", 10},
    {"human_kills", "Humans sunk", 100},
    {"dwarf_kills", "Dwarves sunk", 100},
    {"viking_kills", "Vikings sunk", 100},
    {"orc_kills", "Orcs sunk", 100},
    {"elf_kills", "Elves sunk", 100},
    {DistanceSailed, "Leagues sailed", 10000},
    {KrakensKilled, "Krakens slain", 5},
    {KrakenArmsSevered, "Kraken arms severed", 30},
    {ShipsBought, "Ships bought", 5},
    {GoodsCollected, "Goods salvaged", 1000},
    {BuoysDestroyed, "Buoys flattened", 1000},
    {"sea_patrol_kills", "Sea Patrol sunk", 50},
    {"marauder_kills", "Marauders sunk", 50},
    {"raider_kills", "Raiders sunk", 50},
    {"royal_navy_kills", "Royal Navy sunk", 50},
    {ItemsPartedWith, "Items parted with", 50},
};

const Description* Find(std::string_view name) {
    return FindIf(Table, [&](const Description& achievement) { return achievement.Name == name; });
}

// The keys are views that own no text, so entries are stored under the table's Name and not under
// a caller's id, which may be short-lived.
std::map<std::string_view, int> Tally = Resettable(Tally);

} // namespace

// The name is built from the enumerator and then looked up, so a race is counted only if the table
// has its lower-case name followed by "_kills".
std::string ForKilling(E_ENTITY_RACE race) {
    const std::string name = ToLower(EnumName(race)) + "_kills";
    return Find(name) ? name : "";
}

// Not checked against the table, so TargetOf gives 1 for a name that is not listed there.
std::string ForDefeating(E_BOSS_TYPE boss) {
    return ToLower(EnumName(boss)) + "_defeated";
}

std::span<const Description> Stepped() {
    return Table;
}

int TargetOf(std::string_view name) {
    return Find(name) ? Find(name)->Target : 1;
}

} // namespace Achievements

float AchievementManager::GetValue(std::string_view id) {
    const auto* known = Achievements::Find(id);
    // The cast keeps the division from dropping the fraction: 2 krakens of 5 give 40. An id not
    // tallied yet reads as 0, and reading it adds the entry.
    const float percent =
        known ? Clamp01(static_cast<float>(Achievements::Tally[known->Name]) / known->Target) * 100 : 0;
    Log::Info("AchievementManager.GetValue: {} {}", id, percent);
    return percent;
}

void AchievementManager::Increment(std::string_view id, int amount) {
    // Held between 0 and the target: 4 krakens plus 3 stay at 5, and a negative amount cannot go
    // below 0.
    if (const auto* known = Achievements::Find(id))
        Achievements::Tally[known->Name] = Clamp(Achievements::Tally[known->Name] + amount, 0, known->Target);
}

void AchievementManager::SetValue(std::string_view id, float percent) {
    // Part steps are cut off, so a value may not read back the same: 50 percent of 5 krakens is
    // 2.5, stored as 2, and GetValue then returns 40.
    if (const auto* known = Achievements::Find(id))
        Achievements::Tally[known->Name] = TruncateToInt(Clamp01(percent / 100) * known->Target);
}

} // namespace skerrow
