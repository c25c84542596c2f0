#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// The picture behind a story giver.
ENUM(E_BACKGROUND_TYPE, SKULL, FISHING, MISSION);

} // namespace skerrow
