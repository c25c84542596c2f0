/*
 * Runs the panel where the player picks an order and a rarity filter for the inventory's cards.
 * The toggles hold the choice, and the direction flags are copies refreshed from them. Opening the
 * panel hides the card grid and the open button, and cancelling brings both back. Confirming hands
 * the ids of the profile's items to the UIInventory above this window. SortCards then does the
 * filtering and ordering for whoever calls it, reading the toggles at that moment, and closes the
 * panel before it returns.
 */
#include "game/screens/inventory/UISortCardsWindow.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/inventory/CustomComparer.h"
#include "game/screens/inventory/UIInventory.h"
#include "game/services/audio/BrinkoAudioManager.h"

#include <algorithm>

namespace skerrow {
namespace {

// A toggle that is not assigned counts as off, so callers need no null test of their own.
bool IsOn(const Ref<Toggle>& toggle) {
    return toggle && toggle->IsOn();
}

} // namespace

REFLECT(UISortCardsWindow, Component,
        FIELDS(SortPanel, OpenSortMenuButton, SortButtonConfirm, SortButtonCancel, NameLowToggle, NameHighToggle,
               PriceLowToggle, PriceHighToggle, CommonToggle, UncommonToggle, RareToggle, LegendaryToggle, OwnedToggle,
               NotOwnedToggle),
        OPERATIONS(ShowSortingOptions, OpenInventoryMenu, SetSortNameAscending, SetSortPriceAscending,
                   SetSortOwnedAscending, SetRarity));

void UISortCardsWindow::OnCreate() {
    if (SortPanel)
        SortPanel->SetActive(false);
    if (OpenSortMenuButton)
        OpenSortMenuButton->Clicked.Set(this, &UISortCardsWindow::ShowSortingOptions);
    if (SortButtonConfirm)
        SortButtonConfirm->Clicked.Set(this, [this] {
            PlayButtonPush();
            OpenInventoryMenu();
        });
    if (SortButtonCancel)
        SortButtonCancel->Clicked.Set(this, &UISortCardsWindow::CancelSorting);

    const auto onChange = [this](const Ref<Toggle>& toggle, auto handler) {
        if (toggle)
            toggle->OnChange.Add(this, [this, handler](bool) {
                PlayButtonPushSFX();
                handler(*this);
            });
    };
    // Reads both high toggles afresh, so the result is the same whichever of the four name and
    // price toggles changed, and whether it went on or off.
    const auto directions = [](UISortCardsWindow& window) { window.TakeDirectionsFromToggles(); };
    onChange(NameLowToggle, directions);
    onChange(NameHighToggle, directions);
    onChange(PriceLowToggle, directions);
    onChange(PriceHighToggle, directions);
    onChange(OwnedToggle, [](UISortCardsWindow& window) { window.SortOwnedAscending = true; });
    onChange(NotOwnedToggle, [](UISortCardsWindow& window) { window.SortOwnedAscending = false; });
    onChange(CommonToggle, [](UISortCardsWindow& window) { window.Rarity = E_ITEM_RARITY::COMMON; });
    onChange(UncommonToggle, [](UISortCardsWindow& window) { window.Rarity = E_ITEM_RARITY::UNCOMMON; });
    onChange(RareToggle, [](UISortCardsWindow& window) { window.Rarity = E_ITEM_RARITY::RARE; });
    onChange(LegendaryToggle, [](UISortCardsWindow& window) { window.Rarity = E_ITEM_RARITY::LEGENDARY; });
}

// Each showing starts with the panel closed and the player's own items chosen, whatever was picked
// before.
void UISortCardsWindow::OnEnable() {
    if (SortPanel)
        SortPanel->SetActive(false);
    ShowOwnedItems();
}

// The name and price toggles are not reset here, so their directions are read back from them
// rather than set to true: with NameHighToggle still on, SortNameAscending stays false.
void UISortCardsWindow::OnDisable() {
    ShowOwnedItems();
    SortOwnedAscending = true;
    TakeDirectionsFromToggles();
}

// Both toggles are written, not just the one being lit. If NotOwnedToggle stayed on,
// OpenInventoryMenu would go on asking for the PREVIEW list.
void UISortCardsWindow::ShowOwnedItems() {
    if (OwnedToggle)
        OwnedToggle->SetSilently(true);
    if (NotOwnedToggle)
        NotOwnedToggle->SetSilently(false);
}

// Ascending is the default. Only a lit high toggle turns a key round, so a pair with neither
// toggle on, or with none assigned, gives true.
void UISortCardsWindow::TakeDirectionsFromToggles() {
    SortNameAscending = !IsOn(NameHighToggle);
    SortPriceAscending = !IsOn(PriceHighToggle);
}

// The search takes in inactive parents, so the grid can be switched while the inventory itself is
// hidden. Without an inventory or a grid nothing happens.
void UISortCardsWindow::ShowCards(bool shown) const {
    // The cards stand in front of every flat widget, so they make way for the panel.
    if (const UIInventory* inventory = Self().GetInParents<UIInventory>(Inactive::Include);
        inventory && inventory->Grid)
        inventory->Grid->Self().SetActive(shown);
}

// The toggles keep what was picked in the panel; only the panel, the grid and the open button
// change.
void UISortCardsWindow::CancelSorting() {
    PlayButtonPush();
    if (SortPanel)
        SortPanel->SetActive(false);
    ShowCards(true);
    ToggleSortButton(true);
}

void UISortCardsWindow::ToggleSortButton(bool isVisible) {
    if (OpenSortMenuButton)
        OpenSortMenuButton->Self().SetActive(isVisible);
}

void UISortCardsWindow::ShowSortingOptions() {
    PlayButtonPush();
    ToggleSortButton(false);
    if (SortPanel)
        SortPanel->SetActive(!SortPanel->IsActive());
    // The panel's state is read after the flip above: a panel just opened gives false and hides
    // the cards. With no panel assigned the cards stay in view, as nothing needs their place.
    ShowCards(!SortPanel || !SortPanel->IsActive());
    const UIInventory* inventory = Self().GetInParents<UIInventory>(Inactive::Include);
    // The object holding the owned toggle is shown only for PREVIEW and SELL, the two types
    // OpenInventoryMenu can ask for.
    if (inventory && OwnedToggle)
        if (SceneObject* source = OwnedToggle->Self().Parent())
            source->SetActive(inventory->InventoryType == E_INVENTORY_TYPE::PREVIEW ||
                              inventory->InventoryType == E_INVENTORY_TYPE::SELL);
}

// Sends every item id in the profile's own order, with repeats kept; neither the filter nor the
// sort order is applied at this point. Without an inventory or a loaded profile it stops after the
// sound and leaves the panel as it is.
void UISortCardsWindow::OpenInventoryMenu() {
    PlayButtonPush();
    UIInventory* inventory = Self().GetInParents<UIInventory>(Inactive::Include);
    if (!inventory || !PlayerProfile::LoadedProfile)
        return;
    std::vector<std::string> ids;
    for (const PlayerItem& entry : PlayerProfile::LoadedProfile->PlayerInventory.PlayerItems)
        ids.push_back(entry.ID);
    // SELL is also the answer when neither ownership toggle is on, since only a lit NotOwnedToggle
    // leads to PREVIEW.
    inventory->OpenInventory(0, ids, IsOn(NotOwnedToggle) ? E_INVENTORY_TYPE::PREVIEW : E_INVENTORY_TYPE::SELL, true);
}

// Tells a real choice from the fallback of GetSelectedRarities, whose list holds COMMON both when
// CommonToggle is on and when nothing is.
bool UISortCardsWindow::AnyRaritySelected() const {
    return IsOn(CommonToggle) || IsOn(UncommonToggle) || IsOn(RareToggle) || IsOn(LegendaryToggle);
}

std::vector<E_ITEM_RARITY> UISortCardsWindow::GetSelectedRarities() const {
    std::vector<E_ITEM_RARITY> rarities;
    // Pairs each toggle with its rarity, so the result runs from COMMON to LEGENDARY whichever
    // toggle was lit first. A new rarity needs an entry here and a test in AnyRaritySelected.
    const std::pair<const Ref<Toggle>*, E_ITEM_RARITY> choices[] = {{&CommonToggle, E_ITEM_RARITY::COMMON},
                                                                    {&UncommonToggle, E_ITEM_RARITY::UNCOMMON},
                                                                    {&RareToggle, E_ITEM_RARITY::RARE},
                                                                    {&LegendaryToggle, E_ITEM_RARITY::LEGENDARY}};
    for (const auto& [toggle, rarity] : choices)
        if (IsOn(*toggle))
            rarities.push_back(rarity);
    if (rarities.empty())
        rarities.push_back(E_ITEM_RARITY::COMMON);
    return rarities;
}

std::vector<Ref<ShipItem>> UISortCardsWindow::SortCards(const std::vector<Ref<ShipItem>>& items) {
    // Must come before the comparers, which are built from the flags it writes. A direction set
    // earlier through SetSortNameAscending or SetSortPriceAscending is replaced here by what the
    // toggles say.
    TakeDirectionsFromToggles();
    const StringComparer byName(SortNameAscending, {IsOn(NameLowToggle), IsOn(NameHighToggle)});
    const CurrencyComparer byPrice(SortPriceAscending, {IsOn(PriceLowToggle), IsOn(PriceHighToggle)});

    std::vector<Ref<ShipItem>> sorted;
    const std::vector<E_ITEM_RARITY> rarities = GetSelectedRarities();
    // With no rarity lit the list still holds COMMON, and filtering by it would drop all other
    // items. This flag lets every item through in that case; with RARE and LEGENDARY lit, only
    // those two pass.
    const bool filter = AnyRaritySelected();
    // Null entries are dropped here because the comparison below reads the items without testing
    // them.
    for (const Ref<ShipItem>& item : items)
        if (item && (!filter || std::ranges::find(rarities, item->ItemRarity) != rarities.end()))
            sorted.push_back(item);

    // An empty name equals every other, so the keys are no strict order: an insertion sort stays stable and safe.
    const auto before = [&](const Ref<ShipItem>& a, const Ref<ShipItem>& b) {
        // Mission items come first whatever the toggles say. With cheaper items first, a mission
        // item at 500 still stands before a plain one at 100; two plain items at 100 go on to the
        // name, and then to the lower rarity value.
        const bool aNeeded = MissionManager::IsMissionItem(a->ID), bNeeded = MissionManager::IsMissionItem(b->ID);
        if (aNeeded != bNeeded)
            return aNeeded;
        // A result of 0 means a tie and falls through to the next key. The comparer already holds
        // the direction, so a negative result means that a goes first either way.
        if (const int price = byPrice.Compare(a->Cost, b->Cost))
            return price < 0;
        if (const int name = byName.Compare(a->ItemName, b->ItemName))
            return name < 0;
        return a->ItemRarity < b->ItemRarity;
    };
    // Moves each item left until its neighbour no longer belongs after it. Costs of 30, 10, 20,
    // cheapest first, become 10, 30, 20 and then 10, 20, 30. Starting at 1 leaves an empty or
    // single-item list alone. The work can grow with the square of the count, and each comparison
    // makes two mission lookups.
    for (size_t i = 1; i < sorted.size(); ++i)
        for (size_t j = i; j > 0 && before(sorted[j], sorted[j - 1]); --j)
            std::swap(sorted[j], sorted[j - 1]);
    if (SortPanel)
        SortPanel->SetActive(false);
    ShowCards(true);
    return sorted;
}

// Lets the setters below be called from code without a click, while the same call made during a
// toggle's change is heard.
void UISortCardsWindow::PlayButtonPushSFX() const {
    if (Toggle::Current())
        PlayButtonPush();
}

void UISortCardsWindow::SetSortNameAscending(bool ascending) {
    PlayButtonPushSFX();
    SortNameAscending = ascending;
}

void UISortCardsWindow::SetSortPriceAscending(bool ascending) {
    PlayButtonPushSFX();
    SortPriceAscending = ascending;
}

void UISortCardsWindow::SetSortOwnedAscending(bool ascending) {
    PlayButtonPushSFX();
    SortOwnedAscending = ascending;
}

void UISortCardsWindow::SetRarity(E_ITEM_RARITY rarity) {
    PlayButtonPushSFX();
    Rarity = rarity;
}

} // namespace skerrow
