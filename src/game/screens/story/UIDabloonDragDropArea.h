#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The place in the dabloon upgrade menu that an item is dropped on to be upgraded.
// PENDING: the drop area and the upgrade.
class UIDabloonDragDropArea : public Component {
    REFLECTED(UIDabloonDragDropArea);

public:
    /// An item has been upgraded with dabloons.
    static inline Event<> OnItemUpgraded;

    /// Offers the item for an upgrade; false when it is refused.
    bool TryAddItem(const std::string& /*itemId*/) { return false; }
    /// Gives the offered item back to the carousel.
    void RemoveItem() {}
};

} // namespace skerrow
