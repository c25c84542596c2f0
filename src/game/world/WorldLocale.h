#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// The five regions of the sea are the members from 0 up.
ENUM(E_WORLD_LOCALE, NONE = -2, SPECIAL, ORC, HUMAN, ELF, DWARF, VIKING);

constexpr bool IsRealLocale(E_WORLD_LOCALE locale) {
    return locale >= E_WORLD_LOCALE::ORC;
}

} // namespace skerrow
