/*
 * Fills and refreshes two kinds of item card: BrinkoItemCard for inventory, shop, sell and mission
 * screens, and BrinkoCraftingCard for crafting. In both, SetupCard lets ItemCard choose the item
 * first and stops if there is none, then sets up the icon, glow and counts. BrinkoItemCard also
 * remembers its inventory type, because UpdateQtyText decides by it which counters appear whenever
 * it runs later. Inventory events keep cards current between setups, and the dark overlay hides
 * some markers and works them out again when it lifts.
 */
#include "game/hud/cards/BrinkoItemCard.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"
#include "game/hud/cards/UIUpdateItemCardUpgrade.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

namespace {

constexpr float UnlockRiseTime = 0.5f;
// The icon moves to this spot within the drag icon's parent and later returns to the local
// position it had before.
constexpr Vec3 UnlockRisePosition{0, 10, 375};
constexpr float UnlockParticleDepth = 50;

void SetCount(const Ref<Label>& text, int count) {
    if (text)
        text->Text = std::to_string(count);
}

} // namespace

REFLECT(BrinkoItemCard, ItemCard,
        FIELDS(QuantityHolder, QuantityText, EquippedHolder, UpgradeCounter, Grid, GoldText, EmeraldText, SapphireText,
               RubyText, DiamondText));
REFLECT(BrinkoCraftingCard, ItemCard, FIELDS(QuantityHolder, QuantityText, UpgradeCostUI));

void BrinkoItemCard::OnCreate() {
    ItemCard::OnCreate();
    // The changed item's id is ignored, so a change to any item makes each active card recount.
    // Inactive cards skip the work and keep their old count until UpdateQtyText next runs for
    // them.
    Inventory::OnItemQtyUpdated.Add(this, [this](const std::string&) {
        if (Self().IsActiveInScene())
            UpdateQtyText();
    });
    // Unlike the quantity, this concerns one item only, and it applies to inactive cards as well,
    // so a glow does not reappear when such a card is shown again.
    Inventory::OnItemNewUpdated.Add(this, [this](const std::string& id) {
        if (Item() && Item()->ID == id)
            SetActiveIfPresent(GlowParentGo, false);
    });
}

void BrinkoItemCard::OnDisable() {
    ItemCard::OnDisable();
    // Whatever scale the card had while visible is dropped, so it comes back at its normal size.
    Self().SetLocalScale(Vec3(1));
}

void BrinkoItemCard::ShowDarkOverlay() {
    ItemCard::ShowDarkOverlay();
    SetActiveIfPresent(EquippedHolder, false);
}

void BrinkoItemCard::HideDarkOverlay() {
    ItemCard::HideDarkOverlay();
    // Only what the cover hid comes back: a look through the shop's stock never recounts the cards it shows.
    SetActiveIfPresent(EquippedHolder, IsItemEquipped());
}

void BrinkoItemCard::SetDraggable(bool draggable) {
    if (DragIcon)
        DragIcon->ToggleDraggable(draggable);
}

void BrinkoItemCard::SetupCard(const std::string& itemId, E_INVENTORY_TYPE inventoryType) {
    ItemCard::SetupCard(itemId, inventoryType);
    if (!Item())
        return;
    // Must be stored before the switch below, since UpdateQtyText reads the member and not the
    // argument. With the old value, a card going from SELL to BUY would show its count in the
    // wrong holder.
    InventoryType = inventoryType;
    if (DragIcon)
        DragIcon->SetItem(itemId);
    const ShipItem& item = *Item();
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    Currency prices;
    switch (inventoryType) {
    case E_INVENTORY_TYPE::MISSION:
    case E_INVENTORY_TYPE::SELL:
        ShouldShowQty = true;
        SetActiveIfPresent(GlowParentGo, inventory && inventory->IsItemNew(itemId));
        // Consumables on these two screens show neither a quantity nor an owned count and cannot
        // be dragged; they skip UpdateQtyText altogether.
        if (item.ItemType != E_ITEM_TYPE::CONSUMABLE) {
            SetDraggable(true);
            UpdateQtyText();
        } else {
            SetActiveIfPresent(QuantityHolder, false);
            SetActiveIfPresent(OwnedHolder, false);
            SetDraggable(false);
        }
        // What the player gets for selling, whereas the BUY case below takes the item's full cost.
        prices = item.SellCost();
        break;
    case E_INVENTORY_TYPE::BUY:
        SetActiveIfPresent(GlowParentGo, false);
        SetActiveIfPresent(QuantityHolder, false);
        SetDraggable(false);
        ShouldShowQty = false;
        prices = item.Cost;
        UpdateQtyText();
        break;
    // No prices are assigned here, so ShowPrices receives the Currency as it was constructed. The
    // counters stay hidden until something calls UpdateQtyText, which has its own PREVIEW case.
    case E_INVENTORY_TYPE::PREVIEW:
        SetActiveIfPresent(GlowParentGo, false);
        SetActiveIfPresent(QuantityHolder, false);
        SetActiveIfPresent(OwnedHolder, false);
        SetDraggable(false);
        ShouldShowQty = false;
        break;
    }
    // Interaction needs both an owned item and an inventory type that allows equipping. It is
    // separate from the draggable state chosen in the switch, and is set after it.
    if (DragIcon)
        DragIcon->interactable = OwnsItem() && IsEquipMode(inventoryType);
    SetupDragIcon();
    ShowPrices(prices);
}

void BrinkoItemCard::ShowPrices(const Currency& prices) {
    if (!Grid)
        return;
    // Dereferenced without a check: the caller must have made sure that the card has an item, as
    // SetupCard does.
    const ShipItem& item = *Item();
    const bool missionItem = MissionManager::Instance && MissionManager::Instance->IsItemRequiredForMission(item.ID);
    // Items needed for a mission, and fetch items, show no price at all: the whole row is hidden
    // and its labels keep their old texts. Without a MissionManager only the fetch test counts.
    if (missionItem || ShipItem::IsFetchItem(item.ID)) {
        Grid->SetActive(false);
        return;
    }
    Grid->SetActive(item.CanShowCost());
    SetCostText(GoldText.Get(), prices.Gold);
    SetCostText(EmeraldText.Get(), prices.Emerald);
    SetCostText(SapphireText.Get(), prices.Sapphire);
    SetCostText(RubyText.Get(), prices.Ruby);
    SetCostText(DiamondText.Get(), prices.Diamond);
    // The row is laid out once, after all five labels have their amounts.
    if (auto* row = Grid->Get<Arrangement>())
        row->Reposition();
}

void BrinkoItemCard::SetCostText(Label* text, int amount) {
    ShowAmountInRow(text, amount);
}

void BrinkoItemCard::UpdateQtyText() {
    // Everything is cleared first and the switch then turns on only what applies, so nothing
    // survives from a previous item or type. Without an item or a loaded inventory the card is
    // left with zero counts and hidden holders.
    SetCount(QuantityText, 0);
    SetActiveIfPresent(QuantityHolder, false);
    if (StatusEffectStatsContainer)
        StatusEffectStatsContainer->Self().SetActive(false);
    SetCount(NumOwnedText, 0);
    SetActiveIfPresent(OwnedHolder, false);
    SetActiveIfPresent(NumOwnedHolder, false);
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    if (!Item() || !inventory)
        return;
    // Hidden only after the check above, so the equipped mark keeps its state when there is no
    // item or inventory to judge it by.
    SetActiveIfPresent(EquippedHolder, false);
    const int count = inventory->GetTotalItemCount(Item()->ID);
    const auto showQuantity = [&] {
        SetCount(QuantityText, count);
        SetActiveIfPresent(QuantityHolder, true);
    };
    const auto hideEffects = [&] {
        SetActiveIfPresent(QuantityHolder, false);
        SetActiveIfPresent(StatusEffectIconContainer, false);
    };
    switch (InventoryType) {
    case E_INVENTORY_TYPE::MISSION:
    case E_INVENTORY_TYPE::SELL:
        // A number appears from two copies up. Three copies show "3" and perhaps the equipped
        // mark; a single copy shows the mark alone; none hides the quantity and the status effect
        // icons.
        if (count > 1) {
            UpdateCardBgColor();
            showQuantity();
        }
        if (count >= 1)
            SetActiveIfPresent(EquippedHolder, IsItemEquipped());
        else
            hideEffects();
        break;
    case E_INVENTORY_TYPE::BUY:
        // In the shop the count goes to the owned marker instead of the quantity. One copy shows
        // nothing here, two show "2".
        if (count >= 2) {
            SetCount(NumOwnedText, count);
            SetActiveIfPresent(NumOwnedHolder, true);
            SetActiveIfPresent(OwnedHolder, true);
        }
        break;
    case E_INVENTORY_TYPE::PREVIEW:
        // A preview shows its quantity from the first copy on, so one owned copy does read "1",
        // unlike on the mission and sell screens.
        if (count > 0) {
            UpdateCardBgColor();
            SetActiveIfPresent(EquippedHolder, IsItemEquipped());
            showQuantity();
        } else {
            hideEffects();
        }
        break;
    }
}

bool BrinkoItemCard::IsItemEquipped() const {
    // Looks in the saved loadout of the loaded profile. A card without an item, or a game without
    // a profile, counts as not equipped.
    return Item() && PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->IsItemSavedInLoadout(Item()->ID);
}

void BrinkoItemCard::RecenterStatusEffect() {
    // The icons are placed first; then the arrangement on the stats container's first child, if it
    // has one, is laid out again.
    PlaceEffectIcons();
    if (StatusEffectStatsContainer && StatusEffectStatsContainer->Self().ChildCount() > 0)
        if (auto* rows = StatusEffectStatsContainer->Self().Child(0).Get<Arrangement>())
            rows->Reposition();
}

Routine BrinkoItemCard::PlayUnlockEffects() {
    // The sequence lasts about two seconds: the icon rises in the first half second, rests until
    // one second has passed, sinks for another half second, and the burst is cleared away at two
    // seconds. The owned marker and upgrade counter stay hidden throughout.
    SetActiveIfPresent(OwnedHolder, false);
    if (UpgradeCounter)
        UpgradeCounter->Self().SetActive(false);
    Ref<SceneObject> burst;
    if (DragIcon && BrinkoObjectManager::Instance) {
        if (const Ref<PoolObject> effect =
                BrinkoObjectManager::Instance->GetUI<PoolObject>(E_POOL_UI::PURCHASE_NEW_ITEM)) {
            burst = &effect->Self();
            // The burst sits half an icon height above the icon's origin: for an icon 120 high, at
            // y = 60. With no sprite the height is 0 and it sits at the origin.
            const float height = DragIcon->Icon ? DragIcon->Icon->Size.y : 0;
            burst->SetParent(&DragIcon->Self());
            burst->SetLocalPosition({0, height / 2, UnlockParticleDepth});
            burst->SetLocalRotation(Quat(1, 0, 0, 0));
            burst->SetLocalScale(Vec3(1));
            // The whole effect takes the icon's layer, so it is drawn along with the icon, and it
            // is switched on only when fully placed.
            burst->SetLayerOfTree(DragIcon->Self().Layer());
            burst->SetActive(true);
        }
    }
    Vec3 home{0};
    if (DragIcon) {
        // Read before the tween starts, since afterwards the position is already changing and the
        // way back would be lost.
        home = DragIcon->Self().LocalPosition();
        PositionTween::Start(DragIcon->Self(), UnlockRiseTime, UnlockRisePosition);
    }
    co_await Seconds(1);
    if (DragIcon)
        PositionTween::Start(DragIcon->Self(), UnlockRiseTime, home).ThenRemove();
    co_await Seconds(1);
    // Goes back by way of StashOrDestroy because the burst was borrowed from the object manager's
    // pool.
    if (burst)
        StashOrDestroy(burst.Get());
    SetActiveIfPresent(OwnedHolder, true);
    if (UpgradeCounter)
        UpgradeCounter->Self().SetActive(true);
    co_await NextFrame();
}

void BrinkoCraftingCard::OnCreate() {
    ItemCard::OnCreate();
    // This card listens for the new mark only. Its count changes when SetupCard or HideDarkOverlay
    // runs, or when UpdateQtyText is called from outside.
    Inventory::OnItemNewUpdated.Add(this, [this](const std::string& id) {
        if (Item() && Item()->ID == id)
            SetActiveIfPresent(GlowParentGo, false);
    });
}

bool BrinkoCraftingCard::IsItemNew() const {
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    return Item() && inventory && inventory->IsItemNew(Item()->ID);
}

void BrinkoCraftingCard::SetupCard(const std::string& itemId, E_INVENTORY_TYPE inventoryType) {
    ItemCard::SetupCard(itemId, inventoryType);
    if (!Item())
        return;
    if (DragIcon) {
        DragIcon->SetItem(itemId);
        // Ownership alone decides whether the card can be dragged; the inventory type is merely
        // handed on to ItemCard.
        DragIcon->ToggleDraggable(OwnsItem());
    }
    if (IsItemNew())
        UpdateCardBgColor();
    SetActiveIfPresent(GlowParentGo, IsItemNew());
    SetupDragIcon();
    UpdateQtyText();
}

void BrinkoCraftingCard::UpdateQtyText() {
    SetCount(NumOwnedText, 0);
    SetActiveIfPresent(OwnedHolder, false);
    SetActiveIfPresent(NumOwnedHolder, false);
    if (StatusEffectStatsContainer)
        StatusEffectStatsContainer->Self().SetActive(false);
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    if (!Item() || !inventory)
        return;
    const int count = inventory->GetTotalItemCount(Item()->ID);
    // No copies hide the number and the status effect icons, one copy hides just the number, and
    // more show it: two copies read "2".
    if (count < 1) {
        SetActiveIfPresent(QuantityHolder, false);
        SetActiveIfPresent(StatusEffectIconContainer, false);
    } else if (count == 1) {
        SetActiveIfPresent(QuantityHolder, false);
    } else {
        SetCount(QuantityText, count);
        SetActiveIfPresent(QuantityHolder, true);
    }
}

void BrinkoCraftingCard::ShowDarkOverlay() {
    ItemCard::ShowDarkOverlay();
    SetActiveIfPresent(QuantityHolder, false);
}

void BrinkoCraftingCard::HideDarkOverlay() {
    ItemCard::HideDarkOverlay();
    // The quantity is recounted instead of simply shown again, because with one copy or none it
    // has to remain hidden.
    UpdateQtyText();
}

void BrinkoCraftingCard::UpdateUpgradeCostGlow(const std::string& itemId, int currentDabloons) {
    if (UpgradeCostUI)
        UpgradeCostUI->UpdateGlow(itemId, currentDabloons);
}

} // namespace skerrow
