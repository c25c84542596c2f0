#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// The badges on the captain's log.
ENUM(E_NOTIFICATION_TYPE, CAPTAINS_LOG_PAGE1, CAPTAINS_LOG_PAGE2);

} // namespace skerrow
