/*
 * Names the kinds of item slot that a ship has.
 */
#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

ENUM(E_SLOT_TYPE, ACTIVE, PASSIVE, SUMMON);

} // namespace skerrow
