#pragma once

#include "engine/scene/Component.h"
#include "game/screens/inventory/InventoryType.h"

namespace skerrow {

/// A test screen that deals a row of cards for the listed items and stands in for the inventory while it shows, so
/// that the cards can be dropped on the HUD's slots.
class UICardStage : public Component {
    REFLECTED(UICardStage);

public:
    std::vector<std::string> ItemIds;
    E_INVENTORY_TYPE InventoryType = E_INVENTORY_TYPE::SELL;
    /// Holds the cards, one for each id.
    Ref<SceneObject> Cards;

    void Deal();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace skerrow
