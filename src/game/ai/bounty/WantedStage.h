/*
 * Orders the wanted stages; BountyManager steps through them by adding one.
 */
#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

ENUM(E_WANTED_STAGE, NONE, SEA_PATROL, MARAUDER, PIRATES, ROYAL_NAVY, KRAKEN);

} // namespace skerrow
