/*
 * Runs the forge screen in two views: the list of levels with its countdown, and a crafting view
 * with a carousel of item cards. Starting an owned level opens the crafting view and deals cards
 * from the profile's inventory, while starting an unowned one starts that level's timer. As the
 * anvil's contents change, UpdateCardGrid narrows the cards to those the matching blueprints use,
 * and SetItemToCraft stores the chosen item in the structure, starts the forging timer and returns
 * to the countdown. The card list is shared by these steps, so it is stashed before it is dealt
 * anew or the view is left.
 */
#include "game/screens/shop/UICraftingMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/statics/Menus.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/hud/controller/UIControllerScroll.h"
#include "game/hud/tutorial/ToolTipType.h"
#include "game/items/ShipItem.h"
#include "game/profile/Blueprint.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/shop/UICraftingDropArea.h"
#include "game/screens/structures/UIStructureMenuWidgets.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/structures/StructureKinds.h"
#include "game/structures/StructureService.h"

namespace skerrow {

namespace {

constexpr float ToolTipDelay = 0.15f;
constexpr float RecentreDelay = 0.25f;
/// Every forging runs on the forge's first service, with its owned time.
constexpr int ForgingService = 0;

// Gives null both for an unset structure and for one of another kind, so callers need a single
// check.
Structure_Blacksmith* ForgeOf(const Ref<Structure>& structure) {
    return structure ? dynamic_cast<Structure_Blacksmith*>(structure.Get()) : nullptr;
}

// Sort key for cards: rarity decides first and the name breaks ties. An id that no item answers to
// still gets a key, as a common item named by its id.
std::pair<E_ITEM_RARITY, std::string> RarityAndName(const std::string& id) {
    const Ref<ShipItem> item = ShipItem::GetItemById(id);
    return item ? std::pair(item->ItemRarity, item->ItemName) : std::pair(E_ITEM_RARITY::COMMON, id);
}

} // namespace

REFLECT(UICraftingMenu, UIStructureMenu,
        FIELDS(CraftingOverlay, CardTemplate, ScaleButtonTemplate, CenterOnChild, ControllerScroll),
        OPERATIONS(OnScrollHorizontal, OnCenterCallback));

void UICraftingMenu::OnCreate() {
    UIStructureMenu::OnCreate();
    // In the forge's view, over its carousel, where nothing covers it from the keys.
    if (ScaleButtonTemplate) {
        ScaleButton = &AddChild(CraftingOverlay ? *CraftingOverlay : Self(), *ScaleButtonTemplate);
        ScaleButton->SetLocalPosition(ScaleButtonTemplate->LocalPosition());
        ScaleButton->SetActive(true);
    }
    if (CraftingOverlay)
        CraftingOverlay->SetActive(false);
    if (!CenterOnChild)
        CenterOnChild = Self().GetInChildren<UIBrinkoCenterOnChild>(Inactive::Include);
    // Children already under the carousel are removed, so that it holds only the cards SpawnCards
    // adds.
    if (CenterOnChild) {
        DestroyChildren(CenterOnChild->Self());
        CenterOnChild->onFinished = {this, &UICraftingMenu::OnCenterCallback};
    }
    if (!ControllerScroll)
        ControllerScroll = Self().Get<UIControllerScroll>();
    if (ControllerScroll)
        ControllerScroll->OnScrollHorizontal.Add(this, &UICraftingMenu::OnScrollHorizontal);
}

void UICraftingMenu::OnUpdate() {
    if (ScaleButton)
        ScaleButton->SetActive(IsCrafting());
}

// The overlay's visibility is the only record of which view is open; CloseMenu and OnUpdate both
// rely on it. Without an overlay the screen never counts as crafting.
bool UICraftingMenu::IsCrafting() const {
    return CraftingOverlay && CraftingOverlay->IsActiveInScene();
}

// Keys and gamepads follow the view: to the centred card in the forge, back to the levels or the countdown outside it.
void UICraftingMenu::ShowCraftingOverlay(bool shown) {
    if (CraftingOverlay)
        CraftingOverlay->SetActive(shown);
    if (ScaleButton)
        ScaleButton->SetActive(shown);
    if (shown && ScaleButton)
        UiInput::SetHovered(ScaleButton.Get());
    else if (!shown)
        FocusView();
}

// The forge's levels.

std::vector<int> UICraftingMenu::ShownServiceIndices() const {
    // Levels below the highest owned one are dropped: owning level 1 gives 1 and 2, and owning
    // level 2 gives just 2. With nothing owned, all three are offered.
    if (!OwningStructure)
        return {};
    if (OwningStructure->OwnsService(2))
        return {2};
    if (OwningStructure->OwnsService(1))
        return {1, 2};
    return {0, 1, 2};
}

void UICraftingMenu::SetupServicesButtons() {
    if (!OwningStructure || !ButtonGrid)
        return;
    DestroyChildren(ButtonGrid->Self());
    // The indices above are fixed numbers, so the bound skips those for which this structure has
    // no service.
    for (const int index : ShownServiceIndices())
        if (index < std::ssize(OwningStructure->GetServices()))
            AddServiceButton(index, true);
    ButtonGrid->Reposition();
}

void UICraftingMenu::TryStartService(int index) {
    if (!OwningStructure)
        return;
    // An unowned level only has its timer started here; the crafting view stays closed.
    if (!OwningStructure->OwnsService(index)) {
        OwningStructure->StartServiceTimer(index);
        return;
    }
    if (Countdown)
        Countdown->Self().SetActive(false);
    if (ButtonHolderGo)
        ButtonHolderGo->SetActive(false);
    ShowCraftingOverlay(true);
    SpawnCards(index);
    // The profile is looked up when the delay ends, not when it starts, because it may have
    // changed by then.
    InvokeUnpauseable(
        this,
        [] {
            if (PlayerProfile::LoadedProfile)
                PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::CRAFTING);
        },
        ToolTipDelay);
}

void UICraftingMenu::ShowServiceTimer() {
    const Structure_Blacksmith* forge = ForgeOf(OwningStructure);
    const Ref<ShipItem> item = forge ? ShipItem::GetItemById(forge->SaveInfo) : nullptr;
    // SaveInfo holds the id of the item being forged. If it names no item, or the structure is no
    // forge, the base class shows the countdown, so past this check the forge is known to be
    // non-null.
    if (!item) {
        UIStructureMenu::ShowServiceTimer();
        return;
    }
    const Ref<StructureService> service = forge->GetSelectedService();
    if (!service)
        return;
    ShowCountdown(forge->OwnsSelectedService() ? "Collect " + item->ItemName : service->UnownedProperties.CollectName);
}

void UICraftingMenu::SetItemToCraft(const std::string& inItemID) {
    Structure_Blacksmith* forge = ForgeOf(OwningStructure);
    if (inItemID.empty() || !forge)
        return;
    // The item id must be stored before ShowServiceTimer runs, since the countdown's caption is
    // read from it. Saving comes last, so that the stored item and the started timer are both in
    // place by then.
    forge->SaveInfo = inItemID;
    forge->SetParticleColorToItemRarity();
    TryStashCards();
    ShowCraftingOverlay(false);
    forge->StartServiceTimer(ForgingService);
    ShowServiceTimer();
    Structure::SaveStructures(true);
}

// The crafting view closes first; a second press closes the menu.
void UICraftingMenu::CloseMenu() {
    if (!IsCrafting()) {
        UIStructureMenu::CloseMenu();
        return;
    }
    PlayButtonPush();
    PlayerProfile::SaveProfile();
    TryStashCards();
    ShowAvailableServices();
    ShowCraftingOverlay(false);
}

// The cards.

std::vector<std::string> UICraftingMenu::ItemIdsUpToRarity(int rarity) {
    std::vector<std::string> ids;
    if (!PlayerProfile::LoadedProfile)
        return ids;
    // The forge level doubles as the highest rarity value allowed, so level 1 admits rarities 0
    // and 1. Entries with a count of zero are passed over, and an id found in several entries is
    // listed once. The result keeps the inventory's order; SpawnCards does the sorting.
    for (const PlayerItem& owned : PlayerProfile::LoadedProfile->PlayerInventory.PlayerItems)
        if (const Ref<ShipItem> item = ShipItem::GetItemById(owned.ID);
            item && owned.Count > 0 && static_cast<int>(item->ItemRarity) <= rarity && !Contains(ids, owned.ID))
            ids.push_back(owned.ID);
    return ids;
}

void UICraftingMenu::SpawnCards(int buttonIndex) {
    SpawnCards(ItemIdsUpToRarity(buttonIndex));
}

void UICraftingMenu::SpawnCards(const std::vector<std::string>& items) {
    // Stashing walks the old list, so it has to come before the list is cleared.
    TryStashCards();
    Cards.clear();
    if (!CenterOnChild || !CardTemplate)
        return;
    std::vector<std::string> ordered = items;
    std::ranges::stable_sort(ordered, std::less(), RarityAndName);
    for (const std::string& id : ordered) {
        const Ref<BrinkoCraftingCard> card =
            TryAddChild<BrinkoCraftingCard>(CenterOnChild->Self(), &CardTemplate->Self());
        if (!card)
            continue;
        card->Self().SetActive(true);
        card->SetupCard(id, E_INVENTORY_TYPE::SELL);
        // Keys and gamepads pick the centred card by the button over it, so that down leads straight to the anvil.
        if (ScaleButton && card->DragIcon)
            if (auto* navigable = card->DragIcon->Self().Get<Navigable>())
                navigable->SetEnabled(false);
        Cards.push_back(card);
    }
    // Centring comes last, once all the cards have been added and laid out.
    CenterOnChild->Setup();
    if (Arrangement* grid = CenterOnChild->Self().Get<Arrangement>())
        grid->Reposition();
    CenterOnChild->CenterOnFirst();
}

// Each card is stashed before the carousel's children are destroyed. The list itself is left as it
// is; SpawnCards empties it.
void UICraftingMenu::TryStashCards() {
    if (Cards.empty())
        return;
    for (const Ref<BrinkoCraftingCard>& card : Cards)
        if (card)
            card->TryStashCard();
    if (CenterOnChild)
        DestroyChildren(CenterOnChild->Self());
}

// Runs when the carousel finishes centring, and clears the state flag of the item on the centred
// card in the loaded profile. CloseMenu saves the profile when the crafting view is left.
void UICraftingMenu::OnCenterCallback() {
    if (!CenterOnChild)
        return;
    const Ref<SceneObject> centred = CenterOnChild->centeredObject();
    const BrinkoCraftingCard* card = centred ? centred->GetInChildren<BrinkoCraftingCard>(Inactive::Include) : nullptr;
    if (card && card->Item() && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->PlayerInventory.SetItemState(card->Item()->ID, false);
}

// While items lie on the anvil, only the cards that some matching blueprint uses stay.
void UICraftingMenu::UpdateCardGrid(const std::vector<Ref<Blueprint>>& blueprints, const std::string& lastAddedItemId) {
    if (blueprints.empty()) {
        if (!OwningStructure)
            return;
        // No blueprints means no filter: the full set is dealt again for the highest owned level.
        // With levels 0 and 1 owned out of three, the scan stops at 1.
        for (int i = static_cast<int>(OwningStructure->GetServices().size()) - 1; i >= 0; --i)
            if (OwningStructure->OwnsService(i)) {
                SpawnCards(i);
                return;
            }
        return;
    }
    const auto isUsed = [&](const std::string& id) {
        return std::ranges::any_of(
            blueprints, [&](const Ref<Blueprint>& blueprint) { return blueprint && blueprint->ContainsItem(id); });
    };
    std::vector<std::string> ids;
    for (const Ref<BrinkoCraftingCard>& card : Cards)
        if (card && card->Item())
            ids.push_back(card->Item()->ID);
    // False sorts before true, so unused ids come first and used ones last, each group by rarity
    // and name. With A, B and C in that order and blueprints using A and C, the ids become B, A,
    // C: the first card takes B and is hidden, and the other two show A and C.
    std::ranges::stable_sort(ids, std::less(),
                             [&](const std::string& id) { return std::pair(isUsed(id), RarityAndName(id)); });
    Ref<SceneObject> toCentre = CenterOnChild ? CenterOnChild->centeredObject() : nullptr;
    const bool lastIsItem = ShipItem::GetItemById(lastAddedItemId) != nullptr;
    // Cards keep their places and are given new ids instead of being respawned. A null card is
    // skipped without using up an id, which is why the two counters advance separately.
    for (int j = 0, k = 0; j < std::ssize(Cards) && k < std::ssize(ids); ++j) {
        const Ref<BrinkoCraftingCard>& card = Cards[j];
        if (!card)
            continue;
        const std::string& id = ids[k++];
        card->SetupCard(id, E_INVENTORY_TYPE::SELL);
        card->Self().SetActive(isUsed(id));
        // The card now showing the item just added becomes the one to centre; otherwise the object
        // that was centred before the update is kept.
        if (lastIsItem && id == lastAddedItemId)
            toCentre = &card->Self();
    }
    if (!CenterOnChild)
        return;
    if (Arrangement* grid = CenterOnChild->Self().Get<Arrangement>()) {
        // Has to be set before Reposition, so that this layout already leaves out the cards hidden
        // above.
        grid->SkipHidden = true;
        grid->Reposition();
    }
    CenterOnLater(toCentre);
}

// Waits RecentreDelay before centring. The carousel and the card are both checked again when the
// callback runs, as either may be gone by then.
void UICraftingMenu::CenterOnLater(Ref<SceneObject> card) {
    InvokeUnpauseable(
        this,
        [this, card] {
            if (CenterOnChild && card)
                CenterOnChild->CenterOn(card.Get());
        },
        RecentreDelay);
}

bool UICraftingMenu::CanEquipItem() const {
    const Ref<ShipItem> item = GetCenteredItem();
    const UICraftingDropArea* anvil = Self().GetInChildren<UICraftingDropArea>(Inactive::Include);
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // Copies already on the anvil are still counted in the inventory, so they are subtracted: with
    // 3 owned and 2 laid one more may be added, with 3 laid none.
    return item && anvil && profile &&
           profile->PlayerInventory.GetTotalItemCount(item->ID) - anvil->GetNumberItemsOnArea(item->ID) > 0;
}

} // namespace skerrow
