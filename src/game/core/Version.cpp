/*
 * Returns the macro SKERROW_VERSION as the game's version text.
 */
#include "game/core/Version.h"

namespace skerrow {

const char* GameVersion() {
    return SKERROW_VERSION;
}

} // namespace skerrow
