#pragma once

#include <cstdint>

namespace skerrow {

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

} // namespace skerrow
