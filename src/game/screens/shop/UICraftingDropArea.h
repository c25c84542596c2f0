#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The anvil of the crafting screen, on which cards are laid to forge a new item.
// PENDING: the anvil; it takes nothing yet.
class UICraftingDropArea : public Component {
    REFLECTED(UICraftingDropArea);

public:
    bool TryAddItem(const std::string& /*itemId*/) { return false; }
    bool TryRemoveItem(const std::string& /*itemId*/) { return false; }
    int GetNumberItemsOnArea(const std::string& /*itemId*/) const { return 0; }
};

} // namespace skerrow
