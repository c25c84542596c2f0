/*
 * Runs the slot where the player trades an item and some dabloons for that item's upgrade.
 * TryAddItem finds the blueprint and fills the placed item, blueprint and reward, which the
 * labels, glows and preview button then read. UpgradeItem locks the controls and opens a
 * confirmation window whose callbacks carry on: confirming pays and swaps the item, cancelling
 * unlocks, and the post-confirm step empties the slot and has the menu deal its cards again. While
 * enabled, the area is also linked into the HUD's item slots.
 */
#include "game/screens/story/UIDabloonDragDropArea.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/TradeWindows.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/Blueprint.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/story/UIDabloonUpgradeMenu.h"
#include "game/screens/widgets/UICardWindow.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

std::string DabloonIcon() {
    return BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::DABLOONS);
}

// Counts zero when no profile is loaded, so callers need no check of their own.
int HeldDabloons() {
    return PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerInventory.CollectedDabloons : 0;
}

// Matches only the first required id, and the first such blueprint in list order wins. If an
// upgrade required A and then B, looking up B would not find it. Null means that no dabloon
// upgrade starts from the item.
Ref<Blueprint> FindUpgradeOf(std::string_view itemId) {
    for (const Ref<Blueprint>& upgrade : Blueprint::AllDabloonBlueprints())
        if (!upgrade->RequiredIds().empty() && upgrade->RequiredIds().front() == itemId)
            return upgrade;
    return nullptr;
}

} // namespace

REFLECT(UIDabloonDragDropArea, Component,
        FIELDS(UpgradeMenu, ItemTable, UpgradeButton, PreviewUpgradedItemButton, SparkParticles, ButtonGlow,
               ButtonGlowAnimated, CurrItemText, DabloonItemTemplate, NewItemSprite, NewItemText, NewItemIconText,
               CostText, CurrDabloonsText, GlowHolder),
        OPERATIONS(UpgradeItem, TryViewItemInfo, TryRemoveItem));

void UIDabloonDragDropArea::OnCreate() {
    if (UpgradeButton)
        UpgradeButton->Clicked.Set(this, &UIDabloonDragDropArea::UpgradeItem);
    if (PreviewUpgradedItemButton)
        PreviewUpgradedItemButton->Clicked.Set(this, &UIDabloonDragDropArea::TryViewItemInfo);
    if (SparkParticles)
        SparkParticles->SetActive(false);
}

void UIDabloonDragDropArea::OnEnable() {
    ResetDropAreaInfo();
    UpdateDabloonsText();
    LinkItemSlots(true);
}

void UIDabloonDragDropArea::OnDisable() {
    LinkItemSlots(false);
}

// Points the HUD's slots at this area, or clears them. OnDisable has to undo what OnEnable did, or
// the slots would go on referring to an area that is no longer shown.
void UIDabloonDragDropArea::LinkItemSlots(bool link) {
    if (!InGameHUD::Instance)
        return;
    for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
        if (slot)
            slot->DabloonDropArea = link ? Ref<UIDabloonDragDropArea>(this) : nullptr;
}

void UIDabloonDragDropArea::UpdateDabloonsText() {
    if (CurrDabloonsText)
        CurrDabloonsText->Text = fmt::format("Your Dabloons\n{0} = {1}", DabloonIcon(), HeldDabloons());
}

// The slot's item and its result.

Ref<UIBrinkoDragDropDabloonItem> UIDabloonDragDropArea::GetOrAddItemPreview() {
    // The cached card comes first, then one already under the table, even an inactive one, and
    // only then a new one from the template. The result is null without a table, or with neither a
    // child nor a template, so callers check it.
    if (ItemPreview)
        return ItemPreview;
    if (!ItemTable)
        return nullptr;
    ItemPreview = ItemTable->GetInChildren<UIBrinkoDragDropDabloonItem>(Inactive::Include);
    if (!ItemPreview && DabloonItemTemplate)
        ItemPreview = TryAddChild<UIBrinkoDragDropDabloonItem>(*ItemTable, &DabloonItemTemplate->Self());
    return ItemPreview;
}

void UIDabloonDragDropArea::ResetPreview() {
    const Ref<UIBrinkoDragDropDabloonItem> preview = GetOrAddItemPreview();
    if (preview) {
        preview->SetItem(this, "");
        preview->SetSprite(BrinkoStatics::GetEmptyItemSpriteName(E_SLOT_TYPE::PASSIVE));
        preview->SetAlpha(EmptyAlpha);
        preview->ToggleDraggable(false);
    }
    if (CurrItemText)
        CurrItemText->Text = "Place Item Here";
    SetPreviewCollider(false);
}

// Works on the cached card and never creates one; its callers have gone through
// GetOrAddItemPreview just before.
void UIDabloonDragDropArea::SetPreviewCollider(bool state) {
    if (ItemPreview)
        ItemPreview->SetColliderState(state);
}

void UIDabloonDragDropArea::ResetDropAreaInfo() {
    if (ItemTable) {
        DestroyChildren(*ItemTable);
        // The cached card is one of the table's children, so the reference must go with them or
        // the next reset would work on a destroyed card.
        ItemPreview = nullptr;
    }
    if (UpgradeButton)
        UpgradeButton->SetAvailable(false);
    ResetCachedBlueprint();
    // Caches the new card at once, so ResetPreview finds it without searching the table's
    // children.
    if (DabloonItemTemplate && ItemTable)
        ItemPreview = TryAddChild<UIBrinkoDragDropDabloonItem>(*ItemTable, &DabloonItemTemplate->Self());
    ResetPreview();
    ResetNewItemInfo();
    SetButtonColor(nullptr);
}

void UIDabloonDragDropArea::ResetNewItemInfo() {
    if (NewItemSprite)
        NewItemSprite->Image = BrinkoStatics::GetEmptyItemSpriteName(E_SLOT_TYPE::PASSIVE);
    if (NewItemIconText)
        NewItemIconText->Text = "?";
    if (CostText)
        CostText->Text = DabloonIcon() + " ?";
    if (NewItemText)
        NewItemText->Text = "New Item";
    if (GlowHolder)
        GlowHolder->SetActive(false);
}

// TryAddItem sets these three together. A null CurrentBlueprint is what RemoveItem and UpgradeItem
// take to mean an empty slot.
void UIDabloonDragDropArea::ResetCachedBlueprint() {
    CurrentBlueprint = nullptr;
    RewardItem = nullptr;
    CurrItem = nullptr;
}

bool UIDabloonDragDropArea::TryAddItem(const std::string& itemId) {
    // The lookup comes before any field is touched, so a refused item leaves whatever was already
    // placed as it was.
    const Ref<Blueprint> upgrade = FindUpgradeOf(itemId);
    if (!upgrade) {
        UIModalWindow::OpenWindow("This item cannot be upgraded.", false, true);
        return false;
    }
    // Placing B over A frees A's card here, while CurrItem still holds A's id, and locks B's card
    // below. Dropping A on itself frees and then locks the same card, so it ends up locked.
    if (CurrItem && UpgradeMenu)
        UpgradeMenu->ToggleDraggableCard(CurrItem->ID, true);
    CurrItem = ShipItem::GetItemById(itemId);
    CurrentBlueprint = upgrade;
    RewardItem = ShipItem::GetItemById(upgrade->RewardItemId());
    if (UpgradeMenu)
        UpgradeMenu->ToggleDraggableCard(itemId, false);
    // Needs CurrItem to be set already, because the label takes its name from there and not from
    // the id.
    SetPreviewItemInfo(itemId);
    if (RewardItem)
        SetRewardItemInfo();
    if (UpgradeButton)
        UpgradeButton->SetAvailable(true);
    SetButtonColor(CurrentBlueprint.Get());
    SetPreviewCollider(true);
    return true;
}

void UIDabloonDragDropArea::SetPreviewItemInfo(const std::string& itemId) {
    const Ref<UIBrinkoDragDropDabloonItem> preview = GetOrAddItemPreview();
    if (preview) {
        preview->SetItem(this, itemId);
        preview->SetAlpha(1);
        preview->ToggleDraggable(true);
    }
    if (CurrItemText)
        CurrItemText->Text = CurrItem ? CurrItem->ItemName : std::string();
}

void UIDabloonDragDropArea::SetRewardItemInfo() {
    if (!RewardItem)
        return;
    // Takes away the question mark that ResetNewItemInfo put over the empty result.
    if (NewItemIconText)
        NewItemIconText->Text.clear();
    if (NewItemSprite)
        NewItemSprite->Image = RewardItem->GetItemIconName();
    if (NewItemText)
        NewItemText->Text = RewardItem->ItemName;
    if (CostText && CurrentBlueprint)
        CostText->Text = fmt::format("{0} {1}", DabloonIcon(), CurrentBlueprint->DabloonsPrice());
    if (GlowHolder)
        GlowHolder->SetActive(true);
}

// Null hides both glows; a blueprint shows them and picks the colour from purse and price. Holding
// 5 dabloons, a price of 5 gives the can-purchase colour and a price of 6 the other, since only a
// smaller purse falls short.
void UIDabloonDragDropArea::SetButtonColor(const Blueprint* blueprint) {
    const auto paint = [&](const Ref<Sprite>& glow) {
        if (!glow)
            return;
        glow->Self().SetActive(blueprint != nullptr);
        if (blueprint)
            glow->Tint = HeldDabloons() < blueprint->DabloonsPrice() ? ColorExtensions::Color_Cannot_Purchase
                                                                     : ColorExtensions::Color_Can_Purchase;
    };
    paint(ButtonGlow);
    paint(ButtonGlowAnimated);
}

void UIDabloonDragDropArea::RemoveItem() {
    if (!CurrentBlueprint)
        return;
    if (UpgradeButton)
        UpgradeButton->SetAvailable(false);
    // Finds the carousel card by the same first required id that FindUpgradeOf matched, so this
    // has to run before ResetCachedBlueprint drops the blueprint.
    if (UpgradeMenu && !CurrentBlueprint->RequiredIds().empty())
        UpgradeMenu->ToggleDraggableCard(CurrentBlueprint->RequiredIds().front(), true);
    ResetPreview();
    ResetNewItemInfo();
    ResetCachedBlueprint();
    SetButtonColor(nullptr);
}

// Opens the card of the reward, not of the placed item; with an empty slot only the click is
// heard.
void UIDabloonDragDropArea::TryViewItemInfo() {
    PlayButtonPush();
    if (CurrentBlueprint)
        UICardWindow::OpenWindow(CurrentBlueprint->RewardItemId(), {});
}

// The upgrade.

void UIDabloonDragDropArea::LockUpgrade(bool locked) {
    // Holds the menu still while the confirmation window waits. Otherwise the player could leave,
    // or drag the item out and clear the blueprint that the answer depends on.
    if (UpgradeButton)
        UpgradeButton->SetAvailable(!locked);
    if (UpgradeMenu) {
        if (UpgradeMenu->BackButton)
            UpgradeMenu->BackButton->SetAvailable(!locked);
        UpgradeMenu->ToggleAllDraggableCards(!locked);
    }
    if (ItemPreview)
        ItemPreview->ToggleDraggable(!locked);
}

void UIDabloonDragDropArea::UpgradeItem() {
    if (!CurrentBlueprint)
        return;
    PlayButtonPush();
    LockUpgrade(true);
    const std::string name = RewardItem ? RewardItem->ItemName : std::string();
    const std::string icon = RewardItem ? RewardItem->GetItemIconName() : std::string();
    const Ref<UIConfirmationWindow_Dabloon> window = UIConfirmationWindow_Dabloon::OpenWindow(
        name, icon, CurrentBlueprint->DabloonsPrice(), {this, &UIDabloonDragDropArea::OnUpgradeConfirmed},
        {this, &UIDabloonDragDropArea::OnUpgradeCancelled});
    if (!window) {
        // Nothing opened to answer: leave the slot as it was.
        OnUpgradeCancelled();
        return;
    }
    // Kept apart from the confirm callback because OnUpgradeFinished clears the blueprint that
    // OnUpgradeConfirmed still needs.
    window->OnPostConfirm = {this, &UIDabloonDragDropArea::OnUpgradeFinished};
}

void UIDabloonDragDropArea::OnUpgradeConfirmed() {
    if (!CurrentBlueprint || !PlayerProfile::LoadedProfile)
        return;
    // The equipped slot is looked up before the purchase and the gift change the inventory, while
    // it can still be recognised by the old item's id.
    const std::string oldId = ItemPreview && ItemPreview->Item ? ItemPreview->Item->ID : std::string();
    Ref<UIBrinkoDragDropItem> equippedSlot;
    if (InGameHUD::Instance)
        for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
            if (slot && slot->Item && slot->Item->ID == oldId) {
                equippedSlot = slot;
                break;
            }
    const std::string rewardId = CurrentBlueprint->RewardItemId();
    CurrentBlueprint->PurchaseItem();
    PlayerProfile::LoadedProfile->PlayerInventory.GiveItem(rewardId, 1);
    if (equippedSlot) {
        // Lowered for this one SetItem and raised straight after, so later changes to the slot are
        // handled as usual.
        equippedSlot->CanUpdateItemState = false;
        equippedSlot->SetItem(rewardId);
        equippedSlot->CanUpdateItemState = true;
    }
    if (SparkParticles)
        SparkParticles->SetActive(true);
    PlaySoundEffect(E_GAME_SFX::UPGRADE_ANVIL);
    // Listeners run once the inventory and any equipped slot hold the reward, and ahead of the
    // save, so what they change in the profile is saved with it.
    OnItemUpgraded.Raise();
    // The purchase saved only the payment; an unequipped reward would be lost on an exit before the next save.
    PlayerProfile::SaveProfile();
}

void UIDabloonDragDropArea::OnUpgradeCancelled() {
    LockUpgrade(false);
}

void UIDabloonDragDropArea::OnUpgradeFinished() {
    if (SparkParticles)
        SparkParticles->SetActive(false);
    ResetDropAreaInfo();
    if (UpgradeMenu) {
        // Must follow the purchase, as the cards are dealt from the changed inventory. The reward
        // gets a card too, because the result of an upgrade is also listed.
        UpgradeMenu->UpdateCards();
        // Calling LockUpgrade(false) instead would also enable the upgrade button over an empty
        // slot, so the back button is freed alone.
        if (UpgradeMenu->BackButton)
            UpgradeMenu->BackButton->SetAvailable(true);
    }
    UpdateDabloonsText();
}

} // namespace skerrow
