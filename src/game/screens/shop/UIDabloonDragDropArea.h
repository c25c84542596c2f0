#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The upgrade slot of the dabloon upgrade screen, which offers the item laid on it for an upgrade.
// PENDING: the slot; it takes nothing yet.
class UIDabloonDragDropArea : public Component {
    REFLECTED(UIDabloonDragDropArea);

public:
    bool TryAddItem(const std::string& /*itemId*/) { return false; }
    /// Gives the item back to the carousel.
    void RemoveItem() {}
};

} // namespace skerrow
