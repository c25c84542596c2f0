#pragma once

#include "engine/base/Text.h"
#include "game/core/data/SpawnStartInfo.h"

namespace skerrow {

/// A lighthouse's saved type, read ignoring case. An empty or unknown text is BRICK; "NONE" stays NONE.
inline E_LIGHTHOUSE_TYPE ParseLighthouseType(std::string_view text) {
    return ParseEnum<E_LIGHTHOUSE_TYPE>(ToUpper(Trim(text))).value_or(E_LIGHTHOUSE_TYPE::BRICK);
}

} // namespace skerrow
