#pragma once

#include "engine/base/Math.h"

namespace skerrow {

/// A colour named in content/settings/colors.yaml, or else one in HTML form.
std::optional<Color> ParseColor(std::string_view text);

} // namespace skerrow
