#pragma once

#include "game/ai/EntityEnums.h"

namespace skerrow {

/// Makes units by id or by name.
class BrinkoEntitySpawner {
public:
    /// NONE when no unit has that name.
    static E_POOL_ENTITY GetEntity(std::string_view /*shipName*/) {
        return E_POOL_ENTITY::NONE; // PENDING: the table of units, and spawning
    }
};

} // namespace skerrow
