#pragma once

#include "engine/base/Text.h"
#include "game/ai/EntityEnums.h"

namespace skerrow {

/// The ids by which the games services know the achievements.
namespace Achievements {

inline constexpr std::string_view ItemsPartedWith = "items_parted_with";
inline constexpr std::string_view ShipsBought = "ships_bought";
inline constexpr std::string_view DocksDestroyed = "docks_destroyed";
inline constexpr std::string_view BoatsDestroyed = "boats_destroyed";
inline constexpr std::string_view BuoysDestroyed = "buoys_destroyed";
inline constexpr std::string_view KrakensKilled = "krakens_killed";

/// Empty for a race whose kills are not counted.
inline std::string ForKilling(E_ENTITY_RACE race) {
    using enum E_ENTITY_RACE;
    const bool counted = race != DEFAULT && race != NATIVE && race != BANDIT && race != KRAKEN;
    return counted ? ToLower(EnumName(race)) + "_kills" : "";
}

// PENDING: the other achievements

} // namespace Achievements

} // namespace skerrow
