/*
 * Fills a carousel with the owned items that take part in dabloon upgrades. Setup opens the menu
 * and deals the cards, and UpdateCards deals them again after an upgrade; both take their list
 * from UpgradeableItemIds and their cards from SpawnCards. The drop area reaches the cards through
 * their drag components, to lock or free one by item id or all at once. CloseMenu hides the menu
 * and runs the callback that Setup was given.
 */
#include "game/screens/story/UIDabloonUpgradeMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/hud/tutorial/ToolTipType.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/Blueprint.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

constexpr float MusicTransition = 1;

} // namespace

REFLECT(UIDabloonUpgradeMenu, Component, FIELDS(BackButton, cardTemplate, CenterOnChild), OPERATIONS(CloseMenu));

std::vector<std::string> UIDabloonUpgradeMenu::UpgradeableItemIds() {
    if (!PlayerProfile::LoadedProfile)
        return {};
    const auto& upgrades = Blueprint::AllDabloonBlueprints();
    std::vector<Ref<ShipItem>> items;
    for (const PlayerItem& owned : PlayerProfile::LoadedProfile->PlayerInventory.PlayerItems) {
        // An entry may stay in the inventory with nothing left of it, and that does not count as
        // owned.
        if (owned.Count <= 0)
            continue;
        // Both ends of an upgrade qualify. If A becomes B and nothing starts from B, a player who
        // owns only B still sees its card, and the drop area refuses it with a message.
        const bool upgradeable = std::ranges::any_of(upgrades, [&](const Ref<Blueprint>& upgrade) {
            return upgrade->RewardItemId() == owned.ID ||
                   (!upgrade->RequiredIds().empty() && upgrade->RequiredIds().front() == owned.ID);
        });
        // An id without a ShipItem is left out here, so the sort below can read each item without
        // a null check.
        if (const Ref<ShipItem> item = upgradeable ? ShipItem::GetItemById(owned.ID) : nullptr)
            items.push_back(item);
    }
    // The name decides only between equal rarities: a commoner Oar comes before a rarer Anchor.
    // Full ties keep their inventory order.
    std::ranges::stable_sort(items, [](const Ref<ShipItem>& a, const Ref<ShipItem>& b) {
        return std::pair(a->ItemRarity, a->ItemName) < std::pair(b->ItemRarity, b->ItemName);
    });
    std::vector<std::string> ids;
    for (const Ref<ShipItem>& item : items)
        ids.push_back(item->ID);
    return ids;
}

void UIDabloonUpgradeMenu::OnCreate() {
    if (BackButton)
        BackButton->Clicked.Set(this, &UIDabloonUpgradeMenu::CloseMenu);
}

void UIDabloonUpgradeMenu::OnEnable() {
    if (BackButton)
        BackButton->SetAvailable(true);
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingControls(false);
    BrinkoAudioManager::BGMManager->StopBGM();
    PlayMusicTrack(E_GAME_MUSIC::STRUCTURE, MusicTransition);
}

void UIDabloonUpgradeMenu::OnDisable() {
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleHUD(true);
}

int UIDabloonUpgradeMenu::HeldDabloons() const {
    return profile ? profile->PlayerInventory.CollectedDabloons : 0;
}

void UIDabloonUpgradeMenu::Setup(Callback<> onClosedCallback) {
    OnClosedCallback = std::move(onClosedCallback);
    // Taken afresh on each opening, so HeldDabloons reads the purse of the profile loaded now.
    profile = PlayerProfile::LoadedProfile.Get();
    Self().SetActive(true);
    if (profile)
        profile->TryShowToolTip(ToolTipType::DABLOON_UPGRADE_MENU);
    FindCarousel();
    const std::vector<std::string> ids = UpgradeableItemIds();
    if (!ids.empty()) {
        SpawnCards(ids);
        return;
    }
    // Last visit's cards would offer an item since sold.
    TryStashCards();
    cards.clear();
    cardDragComponents.clear();
    UIModalWindow::OpenWindow("You Have No Upgradeable Items In Your Inventory.", false, true);
}

void UIDabloonUpgradeMenu::FindCarousel() {
    // The exchange sets the flag and returns its old value, so the rest runs on the first call
    // only. It clears whatever the scene had placed in the carousel; from then on TryStashCards
    // does the clearing.
    if (std::exchange(HasFoundCarousel, true))
        return;
    if (!CenterOnChild)
        CenterOnChild = Self().GetInChildren<UIBrinkoCenterOnChild>(Inactive::Include);
    if (CenterOnChild)
        DestroyChildren(CenterOnChild->Self());
}

void UIDabloonUpgradeMenu::UpdateCards() {
    TryStashCards();
    cards.clear();
    cardDragComponents.clear();
    const std::vector<std::string> ids = UpgradeableItemIds();
    // SpawnCards clears the old cards as well, but it is not reached for an empty list, which is
    // why they are cleared above.
    if (!ids.empty())
        SpawnCards(ids);
}

// Leaves both lists filled, so each caller empties them afterwards; otherwise ToggleDraggableCard
// could pick a card that is gone.
void UIDabloonUpgradeMenu::TryStashCards() {
    if (cards.empty())
        return;
    for (const Ref<BrinkoCraftingCard>& card : cards)
        if (card) {
            card->UpdateUpgradeCostGlow(card->Item() ? card->Item()->ID : std::string(), 0);
            card->TryStashCard();
        }
    if (CenterOnChild)
        DestroyChildren(CenterOnChild->Self());
}

void UIDabloonUpgradeMenu::SpawnCards(const std::vector<std::string>& itemIds) {
    TryStashCards();
    cards.clear();
    cardDragComponents.clear();
    if (!CenterOnChild || !cardTemplate)
        return;
    for (const std::string& id : itemIds) {
        const Ref<BrinkoCraftingCard> card =
            TryAddChild<BrinkoCraftingCard>(CenterOnChild->Self(), &cardTemplate->Self());
        if (!card)
            continue;
        // A card without a drag component is still dealt, so the two lists can differ in length.
        // Look a drag component up by its item id, never by the card's index.
        if (const Ref<UIBrinkoDragDropDabloonMenu> drag =
                card->Self().GetInChildren<UIBrinkoDragDropDabloonMenu>(Inactive::Include))
            cardDragComponents.push_back(drag);
        card->SetupCard(id, E_INVENTORY_TYPE::SELL);
        card->SetGlowState(false);
        card->UpdateUpgradeCostGlow(id, HeldDabloons());
        cards.push_back(card);
    }
    CenterOnChild->Setup();
    if (Grid* grid = CenterOnChild->Self().Get<Grid>())
        grid->Reposition();
    // Centring comes last, once all the cards exist and the grid has given them their places.
    CenterOnChild->CenterOnFirst();
}

void UIDabloonUpgradeMenu::ToggleDraggableCard(const std::string& itemID, bool canDrag) {
    const auto found = std::ranges::find_if(cardDragComponents, [&](const Ref<UIBrinkoDragDropDabloonMenu>& drag) {
        return drag && drag->Item && drag->Item->ID == itemID;
    });
    // An id with no card does nothing, so the drop area may pass the id of any item placed on it.
    if (found != cardDragComponents.end())
        (*found)->ToggleDraggable(canDrag);
}

void UIDabloonUpgradeMenu::ToggleAllDraggableCards(bool canDrag) {
    for (const Ref<UIBrinkoDragDropDabloonMenu>& drag : cardDragComponents)
        if (drag)
            drag->ToggleDraggable(canDrag);
}

void UIDabloonUpgradeMenu::CloseMenu() {
    if (BackButton)
        BackButton->SetAvailable(false);
    PlayButtonPush();
    Self().SetActive(false);
    // The callback leaves the field before it runs, so a second close cannot repeat it, and a
    // callback that opens the menu again does not have its new one wiped.
    if (const Callback<> closed = std::exchange(OnClosedCallback, {}))
        closed();
}

} // namespace skerrow
