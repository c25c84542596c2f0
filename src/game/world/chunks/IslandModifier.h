#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// What an island, or the slot that holds it, is for. NONE is a plain island.
ENUM(E_ISLAND_MODIFIER, NONE = -1, START, STRUCTURE, BOSS_BROADSIDE, BOSS_BULLET, BOSS_CRAB, BOSS_MORTAR, BOSS_SNAKE,
     BOSS_SHARK, BOSS_DRAGON_FLYING, BOSS_DRAGON_WATER, EVIL_TOWER, WIZARD_TOWER, DWARF_MECH, FISH_MONSTERS, UNDEAD,
     CROCIDILE, REAPER, VOLCANO_MONSTER, FINAL_BOSS, UNDEAD_PORTAL, DABLOON_ISLAND, DWARF_PORTAL, ORC_PORTAL,
     ELF_PORTAL);

inline namespace BrinkoObjectExtensions {

/// The eight camp bosses; the final boss is not among them.
constexpr bool IsBossIslandModifier(E_ISLAND_MODIFIER modifier) {
    return modifier >= E_ISLAND_MODIFIER::BOSS_BROADSIDE && modifier <= E_ISLAND_MODIFIER::BOSS_DRAGON_WATER;
}

} // namespace BrinkoObjectExtensions
} // namespace skerrow
