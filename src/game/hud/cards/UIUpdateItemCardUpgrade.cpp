/*
 * Shows what upgrading a card's item costs and lets the price glow when the player can pay. While
 * enabled it listens to the ItemCard above it; an update either hides the children or stores the
 * price, shows them and passes the player's dabloons to UpdateGlow. That method compares against
 * the stored DabloonCost, so the price has to be set first.
 */
#include "game/hud/cards/UIUpdateItemCardUpgrade.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/cards/ItemCard.h"
#include "game/items/ShipItem.h"
#include "game/profile/Blueprint.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

REFLECT(UIUpdateItemCardUpgrade, Component, FIELDS(UpgradeCostText, Glow, GlowAlphaTween));

void UIUpdateItemCardUpgrade::OnEnable() {
    if (const Ref<ItemCard> card = TryGetComponentInParent<ItemCard>(Self()))
        card->OnItemCardUpdated.Add(this, &UIUpdateItemCardUpgrade::OnItemUpdated);
}

void UIUpdateItemCardUpgrade::OnDisable() {
    if (const Ref<ItemCard> card = TryGetComponentInParent<ItemCard>(Self()))
        card->OnItemCardUpdated.RemoveAll(this);
}

void UIUpdateItemCardUpgrade::OnItemUpdated(const std::string& itemId, bool darkCoverEnabled) {
    const Ref<Blueprint> blueprint = Blueprint::IsItemUpgradeable(itemId);
    // DabloonCost keeps its earlier value on this path, as the price is hidden with the children.
    if (darkCoverEnabled || ShipItem::GetItemType(itemId) == E_ITEM_TYPE::CONSUMABLE || !blueprint) {
        SetChildrenActive(Self(), false);
        return;
    }
    DabloonCost = blueprint->DabloonsPrice();
    if (UpgradeCostText)
        UpgradeCostText->Text = std::to_string(DabloonCost);
    // Comes before UpdateGlow, which may switch Glow off again; the other way round, a Glow among
    // the children would be lit whatever the player owns.
    SetChildrenActive(Self(), true);
    if (const Inventory* inventory = PlayerProfile::LoadedInventory())
        UpdateGlow(itemId, inventory->CollectedDabloons);
}

void UIUpdateItemCardUpgrade::UpdateGlow(const std::string& itemId, int currentDabloons) {
    if (!Glow)
        return;
    if (!Blueprint::IsItemUpgradeable(itemId)) {
        Glow->SetActive(false);
        return;
    }
    // The exact price is enough: at a cost of 50, 50 dabloons glow and 49 do not.
    const bool affordable = currentDabloons >= DabloonCost;
    Glow->SetActive(affordable);
    if (affordable && GlowAlphaTween)
        GlowAlphaTween->PlayForward();
}

} // namespace skerrow
