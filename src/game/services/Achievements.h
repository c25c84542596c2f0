#pragma once

#include <string_view>

namespace skerrow {

/// The ids by which the games services know the achievements.
namespace Achievements {

inline constexpr std::string_view ItemsPartedWith = "items_parted_with";
inline constexpr std::string_view ShipsBought = "ships_bought";

// PENDING: the other achievements

} // namespace Achievements

} // namespace skerrow
