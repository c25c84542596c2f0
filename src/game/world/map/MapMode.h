#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// What the full-screen map is opened for.
ENUM(E_MAP_MODE, DEFAULT, CARTOGRAPHER, CARTOGRAPHER_ADVANCED);

} // namespace skerrow
