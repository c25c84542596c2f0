#pragma once

#include "engine/scene/Component.h"
#include "game/hud/controller/IHasControllerInput.h"
#include "game/screens/inventory/InventoryType.h"

namespace skerrow {

/// A test screen that deals a row of cards for the listed items and stands in for the inventory while it shows, so
/// that the cards can be dropped on the HUD's slots, by mouse or by gamepad.
class UICardStage : public Component, public IHasControllerInput {
    REFLECTED(UICardStage);

public:
    std::vector<std::string> ItemIds;
    E_INVENTORY_TYPE InventoryType = E_INVENTORY_TYPE::SELL;
    /// Holds the cards, one for each id.
    Ref<SceneObject> Cards;
    /// The card in the middle of the row, which the gamepad picks up.
    int Centred = 1;

    void Deal();

    SceneObject* ScaleCenteredCardButton() const override;
    bool CanScroll() const override { return Scrolls; }
    void SetCanScroll(bool canScroll) override { Scrolls = canScroll; }
    void OnScrollHorizontal(int step) override;
    bool CanEquipItem() const override;
    ItemCard* GetCenteredCard() const override;
    Ref<ShipItem> GetCenteredItem() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCentred();

    bool Scrolls = true;
};

} // namespace skerrow
