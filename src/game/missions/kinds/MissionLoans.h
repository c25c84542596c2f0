#pragma once

#include <string>

namespace skerrow {

/// Takes a lent item back from the player. When it sat in a slot and the player still has a spare one of what it
/// displaced, that goes back into the same slot, which is of the lent item's own type.
void ReturnLentItem(const std::string& lentId, const std::string& previousId);

} // namespace skerrow
