/*
 * Hands out the SKERROW_VERSION macro as the game's version text.
 */
#include "game/core/data/Version.h"

namespace skerrow {

const char* GameVersion() {
    return SKERROW_VERSION;
}

} // namespace skerrow
