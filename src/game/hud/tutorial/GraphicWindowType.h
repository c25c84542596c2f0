#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// The topics that a tutorial window explains. Profiles save them by name.
ENUM(E_GRAPHIC_WINDOW_TYPE, NONE = -1, SCREEN_TO_POSITION, WORLD_DRAGGABLE, CAPTURE_ZONE, CAPTURED_STRUCTURE,
     SPIN_TO_WIN, GOODS, SCRAP, REPAIR_MESSAGE, BOUNTY, SHIP_ABILITY, HEALTH, XP, PASSIVES, ACTIVES, SUMMONS, MAP,
     CURRENCY, CAPTAINS_LOG, PIRATE_RANK, COMBAT, BOOST, DABLOONS, KEY_SHIP, GOLD_BOAT);

} // namespace skerrow
