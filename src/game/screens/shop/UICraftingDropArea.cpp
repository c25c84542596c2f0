/*
 * Runs the anvil: items are laid on it, matched against blueprints and forged into a new one.
 * CraftingTableItemIds holds what lies there, and the slots are a picture of it. TryAddItem and
 * TryRemoveItem change that list and then call RefreshCraftingArea, which updates the menu's
 * cards, deals the slots again and shows either the result or the empty state. TryCraftItem asks
 * for confirmation, and ConfirmCraft clears the anvil, buys the blueprint and tells the menu what
 * was made. The slots exist from OnEnable until they are cleared, so the view must be enabled
 * before items can be shown.
 */
#include "game/screens/shop/UICraftingDropArea.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/TradeWindows.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/Blueprint.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/shop/UICraftingCost.h"
#include "game/screens/shop/UICraftingMenu.h"
#include "game/screens/widgets/UICardWindow.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

/// The name's plate grows with the name.
constexpr int NamePlateWidthPerCharacter = 42;
// The width of a name of eight characters, 8 x 42.
constexpr int NamePlateWidthUnmeasured = 336;

constexpr float DroppedPitchLow = 0.25f, DroppedPitchHigh = 2;
constexpr float MetPitchLow = 0.75f, MetPitchHigh = 1.25f;

// Silent when there is no sound manager or the clip is not set.
void PlayClip(const AudioClip& clip, float low, float high) {
    if (BrinkoAudioManager::SFXManager && clip)
        BrinkoAudioManager::SFXManager->PlaySingleClip(clip, 1, true, low, high);
}

} // namespace

REFLECT(UICraftingDropArea, Component,
        FIELDS(SlotTemplate, CraftingTable, ResultIcon, NameSpriteBG, ResultNameText, CraftButton, ShowItemInfoButton,
               GlowHolder, GlowSprite, CraftBtnGlowSprites, AnimatedGlowSprite, DroppedClip, BlueprintMetClip,
               DefaultNameSpriteWidth),
        OPERATIONS(TryCraftItem, ShowItemInfo));

void UICraftingDropArea::OnCreate() {
    if (CraftButton)
        CraftButton->Clicked.Add(this, &UICraftingDropArea::TryCraftItem);
    if (ShowItemInfoButton)
        ShowItemInfoButton->Clicked.Set(this, &UICraftingDropArea::ShowItemInfo);
    ColliderComp = Self().Get<HitBox>();
    CraftingMenu = Self().GetInParents<UICraftingMenu>(Inactive::Include);
    // The price display may sit above the anvil or below it; one above is preferred.
    CostManager = Self().GetInParents<UICraftingCost>(Inactive::Include);
    if (!CostManager)
        CostManager = Self().GetInChildren<UICraftingCost>(Inactive::Include);
    // Taken before a name has stretched the plate, because ResetCraftingInfo and
    // ClearItemsFromArea go back to this width. It replaces whatever value the field was given in
    // content.
    if (NameSpriteBG)
        DefaultNameSpriteWidth = static_cast<int>(NameSpriteBG->Size.x);
    if (GlowHolder)
        GlowHolder->SetActive(false);
}

// Every time the forge's view opens, the anvil starts empty.
void UICraftingDropArea::OnEnable() {
    // Comes before the test for a table, so the result side is cleared even without one.
    ResetCraftingInfo();
    if (!CraftingTable)
        return;
    DestroyChildren(CraftingTable->Self());
    // Makes as many slots as TryAddItem allows items, so each item laid has a place.
    if (SlotTemplate)
        for (int i = 0; i < MAX_NUM_ITEMS_ON_BOARD; ++i)
            if (const Ref<UIBrinkoDragDropCraftingItem> slot =
                    TryAddChild<UIBrinkoDragDropCraftingItem>(CraftingTable->Self(), &SlotTemplate->Self())) {
                slot->Self().SetActive(true);
                ShowEmpty(*slot, BrinkoStatics::GetEmptyItemSpriteName(E_SLOT_TYPE::PASSIVE));
            }
    RepositionCraftingTable();
}

void UICraftingDropArea::OnDisable() {
    ClearItemsFromArea();
    if (GlowHolder)
        GlowHolder->SetActive(false);
    CraftingTableItemIds.clear();
    if (CraftingTable)
        DestroyChildren(CraftingTable->Self());
}

// Reads the slots from the table's children each time, so there is no second list to keep in step
// when they are destroyed and made anew. Their order is the children's order, which decides the
// place of each item. Without a table the result is empty.
std::vector<Ref<UIBrinkoDragDropCraftingItem>> UICraftingDropArea::Slots() const {
    std::vector<Ref<UIBrinkoDragDropCraftingItem>> slots;
    if (!CraftingTable)
        return slots;
    for (SceneObject* child : CraftingTable->Self().ChildList())
        if (auto* slot = child->Get<UIBrinkoDragDropCraftingItem>())
            slots.emplace_back(slot);
    return slots;
}

void UICraftingDropArea::ShowEmpty(UIBrinkoDragDropCraftingItem& slot, const std::string& spriteName) {
    // The slot is emptied first, so that the sprite and the faded look set below have the last
    // word. An empty slot cannot be dragged, as there is nothing in it to lift.
    slot.SetItem(this, "");
    slot.SetSprite(spriteName);
    slot.SetAlpha(EmptyAlpha);
    slot.ToggleDraggable(false);
    slot.Self().SetActive(true);
}

int UICraftingDropArea::GetNumberItemsOnArea(const std::string& itemId) const {
    // The same item may lie on the anvil more than once: a, b, a gives 2 for a.
    return static_cast<int>(std::ranges::count(CraftingTableItemIds, itemId));
}

// Laying and lifting.

void UICraftingDropArea::TryAddItem(const std::string& itemId) {
    // An id without an item is ignored without a message, while the two refusals below tell the
    // player why.
    const Ref<ShipItem> item = ShipItem::GetItemById(itemId);
    if (!item)
        return;
    if (!Blueprint::FindAnyMatchingWithID(itemId)) {
        UIModalWindow::OpenWindow(item->ItemName + " is not used to Forge new items.", false, true);
        return;
    }
    // Tested before the id is added, so the list stops at exactly the maximum.
    if (std::ssize(CraftingTableItemIds) >= MAX_NUM_ITEMS_ON_BOARD) {
        UIModalWindow::OpenWindow(
            fmt::format("You cannot more than {0} items on the anvil at one time.", MAX_NUM_ITEMS_ON_BOARD), false,
            true);
        return;
    }
    PlayClip(DroppedClip, DroppedPitchLow, DroppedPitchHigh);
    CraftingTableItemIds.push_back(itemId);
    // Puts the item in the first free slot. RefreshCraftingArea deals the slots again from the
    // list, so the list decides the final place.
    for (const Ref<UIBrinkoDragDropCraftingItem>& slot : Slots())
        if (!slot->Item) {
            slot->SetItem(this, itemId);
            break;
        }
    RefreshCraftingArea();
}

void UICraftingDropArea::TryRemoveItem(const std::string& itemId) {
    // Takes off one copy only. From a, b, a the removal of a leaves b, a, and the refresh moves
    // both up a place. An id that is not there leaves the list as it is.
    if (const auto found = std::ranges::find(CraftingTableItemIds, itemId); found != CraftingTableItemIds.end())
        CraftingTableItemIds.erase(found);
    for (const Ref<UIBrinkoDragDropCraftingItem>& slot : Slots())
        if (slot->Item && slot->Item->ID == itemId) {
            slot->SetItem(this, "");
            break;
        }
    RefreshCraftingArea();
}

// What the items make.

std::vector<Ref<Blueprint>> UICraftingDropArea::FindAllPossibleBlueprints() const {
    return Blueprint::FindAllMatchingBlueprints(CraftingTableItemIds);
}

Ref<Blueprint> UICraftingDropArea::FindBlueprintToCraft() const {
    // TryCraftItem asks here and does not use currBlueprint, so forging goes by what lies on the
    // anvil at the click.
    return Blueprint::FindBlueprintFromItemIds(CraftingTableItemIds);
}

// Currency and goods must both suffice, and without a loaded inventory the answer is no.
// UpdateCraftingInfo uses it to tint the button's glow, while the button itself stays available.
bool UICraftingDropArea::GetPlayerCanPurchase(const Blueprint& blueprint) {
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    return inventory && inventory->HasEnoughCurrencyToPurchase(blueprint.Price()) &&
           inventory->HasEnoughGoods(blueprint.GoodsPrice());
}

// Brings everything shown in line with CraftingTableItemIds, so each change to that list on an
// open anvil has to end here.
void UICraftingDropArea::RefreshCraftingArea() {
    const std::vector<Ref<Blueprint>> blueprints = FindAllPossibleBlueprints();
    // The menu also gets the item laid last. An empty anvil sends an empty string, because back()
    // may not be called on an empty list.
    if (CraftingMenu)
        CraftingMenu->UpdateCardGrid(blueprints,
                                     CraftingTableItemIds.empty() ? std::string() : CraftingTableItemIds.back());
    // The items fill the first places, in the order laid.
    const std::vector<Ref<UIBrinkoDragDropCraftingItem>> slots = Slots();
    for (int i = 0; i < std::ssize(slots); ++i) {
        UIBrinkoDragDropCraftingItem& slot = *slots[i];
        // Every slot is hidden first, and those with an item are shown again below. The rest stay
        // hidden unless a preview or the empty state brings them back.
        slot.Self().SetActive(false);
        const bool placed = i < std::ssize(CraftingTableItemIds);
        slot.SetItem(this, placed ? CraftingTableItemIds[i] : std::string());
        if (!placed)
            continue;
        slot.SetAlpha(1);
        slot.ToggleDraggable(true);
        slot.Self().SetActive(true);
    }
    // The first match stands for all of them: it decides the preview and, once complete, the
    // result.
    if (!blueprints.empty()) {
        const Blueprint& chosen = *blueprints.front();
        BrinkoDebug::Log("Chosen BP " + chosen.BlueprintID());
        // Fills free slots with what the blueprint still lacks, so it must come after the items
        // have been dealt out above.
        TryUpdatePreviewItems(chosen);
        if (chosen.RequirementsMet(CraftingTableItemIds)) {
            PlayClip(BlueprintMetClip, MetPitchLow, MetPitchHigh);
            UpdateCraftingInfo(chosen);
            // Set only once the requirements are met, so ShowItemInfo has no card to open for a
            // half-finished recipe.
            currBlueprint = blueprints.front();
        } else {
            currBlueprint = nullptr;
            ResetCraftingInfo();
        }
    } else {
        currBlueprint = nullptr;
        ResetCraftingInfo();
        const std::string empty = BrinkoStatics::GetEmptyItemSpriteName(E_SLOT_TYPE::PASSIVE);
        // With items that lead to no blueprint, these keep their slots and the free ones show the
        // plain empty look. On an empty anvil every slot gets that look.
        for (const Ref<UIBrinkoDragDropCraftingItem>& slot : slots)
            if (CraftingTableItemIds.empty() || !slot->Item)
                ShowEmpty(*slot, empty);
    }
    // Which slots are shown is settled by now, so the layout leaves no gaps for hidden ones.
    RepositionCraftingTable();
}

// Shows how many items are still missing, and the kind of slot each one takes, but not which item it is.
void UICraftingDropArea::TryUpdatePreviewItems(const Blueprint& blueprint) {
    // A copy of the recipe from which each placed item strikes one entry. If a, a, b are required
    // and one a is placed, then a and b remain and two slots are previewed.
    std::vector<std::string> missing = blueprint.RequiredIds();
    for (const std::string& placed : CraftingTableItemIds)
        if (const auto found = std::ranges::find(missing, placed); found != missing.end())
            missing.erase(found);
    // Active items go last, and ids that name no item stay with the others in front. Within each
    // group the recipe's order is kept.
    std::ranges::stable_partition(missing, [](const std::string& id) {
        const Ref<ShipItem> item = ShipItem::GetItemById(id);
        return !item || item->ItemType != E_ITEM_TYPE::ACTIVE_ITEM;
    });
    auto next = missing.begin();
    // Each free slot takes the next missing id. Should the free slots run out first, the remaining
    // ids are not shown.
    for (const Ref<UIBrinkoDragDropCraftingItem>& slot : Slots()) {
        if (next == missing.end())
            break;
        if (slot->Item)
            continue;
        ShowEmpty(*slot, BrinkoStatics::GetEmptyItemSpriteName(*next++));
    }
    RepositionCraftingTable();
}

// Shows a finished result. What it switches on or fills in, ResetCraftingInfo has to undo, so the
// two must be changed together.
void UICraftingDropArea::UpdateCraftingInfo(const Blueprint& blueprint) {
    if (CraftButton)
        CraftButton->SetAvailable(true);
    if (ResultIcon) {
        ResultIcon->Image = blueprint.RewardIconName();
        // The icon's first child belongs to the empty state: hidden here and shown again by
        // ResetCraftingInfo.
        if (ResultIcon->Self().ChildCount() > 0)
            ResultIcon->Self().Child(0).SetActive(false);
    }
    // White is the starting colour of both glows, and the call below is given them to set by
    // rarity.
    Color glow{1, 1, 1, 1}, animated{1, 1, 1, 1};
    InGameHUD::SetGlowSpriteColors(blueprint.Rarity(), glow, animated);
    if (GlowSprite)
        GlowSprite->Tint = glow;
    if (AnimatedGlowSprite)
        AnimatedGlowSprite->Tint = animated;
    if (GlowHolder)
        GlowHolder->SetActive(true);
    const std::string name = blueprint.RewardItemName();
    if (ResultNameText)
        ResultNameText->Text = name;
    if (CostManager)
        CostManager->SetCost(blueprint.Price(), blueprint.GoodsPrice());
    if (NameSpriteBG) {
        // The rendered size only tells whether the label has been measured; the width itself comes
        // from the length of the name. Ten characters give 420.
        const bool measured = ResultNameText && ResultNameText->RenderedSize().x > 0;
        NameSpriteBG->Size.x =
            static_cast<float>(measured ? NamePlateWidthPerCharacter * std::ssize(name) : NamePlateWidthUnmeasured);
    }
    PaintCraftButtonGlows(true, GetPlayerCanPurchase(blueprint));
}

void UICraftingDropArea::PaintCraftButtonGlows(bool shown, bool canPurchase) {
    for (const Ref<Sprite>& glow : CraftBtnGlowSprites) {
        if (!glow)
            continue;
        glow->Self().SetActive(shown);
        // Hidden glows keep their old tint, since they are tinted again whenever they are shown.
        if (shown)
            glow->Tint = canPurchase ? ColorExtensions::Color_Can_Purchase : ColorExtensions::Color_Cannot_Purchase;
    }
}

// Clears the result side alone. The ids and the slots are left to ClearItemsFromArea, and
// currBlueprint to RefreshCraftingArea.
void UICraftingDropArea::ResetCraftingInfo() {
    if (CraftButton)
        CraftButton->SetAvailable(false);
    if (ResultIcon) {
        ResultIcon->Image = BrinkoStatics::GetEmptyItemSpriteName(E_ITEM_TYPE::PASSIVE_ITEM);
        ResultIcon->Tint = Color{1, 1, 1, 1};
        if (ResultIcon->Self().ChildCount() > 0)
            ResultIcon->Self().Child(0).SetActive(true);
    }
    if (GlowHolder)
        GlowHolder->SetActive(false);
    if (ResultNameText)
        ResultNameText->Text = "New Item";
    if (NameSpriteBG)
        NameSpriteBG->Size.x = static_cast<float>(DefaultNameSpriteWidth);
    if (CostManager)
        CostManager->Reset();
    PaintCraftButtonGlows(false, false);
}

// Removes the slots themselves along with the ids. New slots are made in OnEnable.
void UICraftingDropArea::ClearItemsFromArea() {
    if (CraftingTable)
        DestroyChildren(CraftingTable->Self());
    if (NameSpriteBG)
        NameSpriteBG->Size.x = static_cast<float>(DefaultNameSpriteWidth);
    CraftingTableItemIds.clear();
}

void UICraftingDropArea::RepositionCraftingTable() {
    if (CraftingTable)
        CraftingTable->Reposition();
}

// Forging.

void UICraftingDropArea::TryCraftItem() {
    PlayButtonPush();
    const Ref<Blueprint> blueprint = FindBlueprintToCraft();
    // The icon is handed to the window by reference, so without one the window cannot be opened.
    if (!blueprint || !ResultIcon)
        return;
    // The callback holds the blueprint found at the click, so confirming forges what the window
    // offered, even if the anvil has changed since.
    UIConfirmationWindow_Crafting::OpenWindow(blueprint->RewardItemName(), *ResultIcon, blueprint->Price(),
                                              blueprint->GoodsPrice(),
                                              {this, [this, blueprint] { ConfirmCraft(blueprint); }}, {});
}

void UICraftingDropArea::ConfirmCraft(Ref<Blueprint> blueprint) {
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayDedicatedSFX(E_DEDICATED_GAME_SFX::LEVEL_UP, 1, false, false, 0.25f, 1);
    // Done before the test below, so the anvil is emptied even when no profile is loaded and
    // nothing is bought.
    ClearItemsFromArea();
    ResetCraftingInfo();
    if (!blueprint || !PlayerProfile::LoadedProfile)
        return;
    // The purchase comes first, so the menu hears of the item after it has been bought.
    blueprint->PurchaseItem();
    if (CraftingMenu)
        CraftingMenu->SetItemToCraft(blueprint->RewardItemId());
}

void UICraftingDropArea::ShowItemInfo() {
    PlayButtonPush();
    // Without a finished recipe the click opens nothing.
    if (currBlueprint)
        UICardWindow::OpenWindow(currBlueprint->RewardItemId(), {});
}

} // namespace skerrow
