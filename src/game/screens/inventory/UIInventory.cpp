/*
 * Fills a fixed row of cards with items and keeps one of them centred. OpenInventory chooses Items
 * by the mode, and UpdateCards then lays them onto the cards and centres one after a short delay.
 * The centring calls back twice: OnCardCenteredCallback refreshes the buttons under the card, and
 * OnCenteredFinishedCallback selects it. Inventory events, subscribed to once in OnCreate, refresh
 * the buttons and cards after a trade. Items, Idx and PreviousCardID are the state these steps
 * share, and card i shows Items[i], so a change to Items must be followed by SortCards.
 */
#include "game/screens/inventory/UIInventory.h"

#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/FitToScreen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoLightManager.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/hud/controller/UIControllerScroll.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/items/ShipItem.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/missions/kinds/Mission_Fetch.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/inventory/UISortCardsWindow.h"
#include "game/screens/widgets/UITransactionButton.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

constexpr float CenterDelay = 0.1f;
constexpr float FocusDragStrength = 20;
constexpr float StoreMenuDelay = 0.2f;
/// Lifts the HUD's slot bars over the harbour's menu while cards can be dropped on them.
constexpr int RaisedSlotsDepth = 11;

// Lowering sets the depth to 0 rather than to a remembered value.
void RaiseSlotBars(bool raised) {
    if (!InGameHUD::Instance)
        return;
    if (const UIItemBar* bars = InGameHUD::Instance->Self().GetInChildren<UIItemBar>(Inactive::Include))
        if (Panel* panel = bars->Self().Get<Panel>())
            panel->Depth = raised ? RaisedSlotsDepth : 0;
}

/// What can be looked through: every item that can be had, and whatever a mission needs.
std::vector<Ref<ShipItem>> Catalogue() {
    // The first pass leaves out consumables and fetch items; the second brings back those among
    // them that a mission needs.
    std::vector<Ref<ShipItem>> items;
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item->ItemType != E_ITEM_TYPE::CONSUMABLE && !ShipItem::IsFetchItem(item->ID))
            items.push_back(item);
    // An item can be both; it gets one card.
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (MissionManager::IsMissionItem(item->ID) && !Contains(items, item))
            items.push_back(item);
    return items;
}

/// Whether the first side mission under way is a delivery.
bool IsDeliveringFirst() {
    if (!MissionManager::Instance)
        return false;
    // The first mission that is not a story mission decides, and later ones are not looked at.
    // With a story mission, a fetch mission and a third one under way, the answer is true.
    for (const Held<Mission>& mission : MissionManager::Instance->ActiveMissions)
        if (mission && !As<StoryMission>(mission))
            return As<Mission_Fetch>(mission) != nullptr;
    return false;
}

} // namespace

REFLECT(UIInventory, Component,
        FIELDS(TransactionBG, TransactionWidth, BG, BGBuyItems, Grid, ButtonHoldGo, GlowHolder, SellButton,
               PurchaseItemButton, CancelButton, CenteredCardButton, GridHeightLow, GridHeightHigh, InventoryType),
        OPERATIONS(SellItem, PrePurchaseItemCheck));

void UIInventory::OnCreate() {
    CenterOnChild = Self().GetInChildren<UIBrinkoCenterOnChild>(Inactive::Include);
    if (CenterOnChild) {
        CenterOnChild->onCenter = {this, &UIInventory::OnCardCenteredCallback};
        CenterOnChild->onFinished = {this, &UIInventory::OnCenteredFinishedCallback};
    }
    ControllerScroll = Self().Get<UIControllerScroll>();
    if (ControllerScroll)
        ControllerScroll->OnScrollHorizontal.Add(this, &UIInventory::OnScrollHorizontal);

    if (SellButton)
        if (Button* button = SellButton->Self().Get<Button>())
            button->Clicked.Set(this, &UIInventory::SellItem);
    if (PurchaseItemButton)
        if (Button* button = PurchaseItemButton->Self().Get<Button>())
            button->Clicked.Set(this, &UIInventory::PrePurchaseItemCheck);
    if (CancelButton)
        CancelButton->Clicked.Set(this, &UIInventory::Deactivate);

    Inventory::OnCurrencyUpdated.Add(this, &UIInventory::UpdateTransactionButton);
    Inventory::OnTransactionWithItem.Add(this, [this] {
        UpdateTransactionButton();
        UpdateCardGrid();
    });
    // Both events end in the same refresh of one card. OnPurchaseCallback raises the two of them
    // once the card's unlock effects have played.
    Inventory::OnItemQtyUpdated.Add(this, &UIInventory::UpdateItemNewStatus);
    Inventory::OnItemNewUpdated.Add(this, &UIInventory::UpdateItemNewStatus);
    UIBrinkoDragDrop::OnDragStarted.Add(this, &UIInventory::OnDragStarted);
    UIBrinkoDragDrop::OnDragEnded.Add(this, &UIInventory::OnDragEnded);

    if (CenteredCardButton) {
        ScaleButton = &AddChild(Self(), *CenteredCardButton);
        // Where the template puts it: over the centred card.
        ScaleButton->SetLocalPosition(CenteredCardButton->LocalPosition());
    }
    // The type needs its namespace here, because the member Panel hides it inside the class.
    if (!Panel)
        Panel = Self().Get<skerrow::Panel>();
    // The row is gathered once, hidden cards included, and no cards are made later. Its size
    // therefore limits how many items can be shown.
    Cards = Self().GetAllInChildren<BrinkoItemCard>(Inactive::Include);
    // Keys and gamepads pick the centred card by the button over it, so that down leads straight to the slots.
    if (ScaleButton)
        for (const Ref<BrinkoItemCard>& card : Cards)
            if (card && card->DragIcon)
                if (auto* navigable = card->DragIcon->Self().Get<Navigable>())
                    navigable->SetEnabled(false);
}

void UIInventory::OnEnable() {
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::ITEM_CARD);
    OnInventoryOpened.Raise();
    InGameHUD::OnIventoryMenuToggled.Raise(true);
    RaiseSlotBars(true);
    BrinkoAnalyticsManager::ScreenVisit(E_STANDARD_SCREEN::Inventory);
}

// Undoes what OnEnable did to the HUD and its slot bars and puts the plain background back.
// Clearing PreviousCardID makes the next card to be centred count as a new one, even if it is the
// same card.
void UIInventory::OnDisable() {
    PreviousCardID = 0;
    // A purchase still waiting for its window ends with the screen's routines; the next press starts afresh.
    IsPurchasing = false;
    if (InGameHUD::Instance)
        for (const Ref<UIItemSlots>& bar : InGameHUD::Instance->Self().GetAllInChildren<UIItemSlots>(Inactive::Include))
            bar->ToggleItemsDraggable(false);
    SetBGTexture(false);
    OnInventoryClosed.Raise();
    InGameHUD::OnIventoryMenuToggled.Raise(false);
    RaiseSlotBars(false);
}

// ShouldCenter goes false along with the hiding, because OnCardCenteredCallback would otherwise
// refresh the buttons during the drag and could show the sell button again.
void UIInventory::OnDragStarted() {
    ShouldCenter = false;
    SetActiveIfPresent(TransactionBG.Get(), false);
    SetActiveIfPresent(SellButton.Get(), false);
}

void UIInventory::OnDragEnded() {
    ShouldCenter = true;
    SetActiveIfPresent(TransactionBG.Get(), true);
    SetActiveIfPresent(SellButton.Get(), true);
}

void UIInventory::SetBGTexture(bool buyItemsBG) {
    SetActiveIfPresent(BGBuyItems.Get(), buyItemsBG);
    SetActiveIfPresent(BG.Get(), !buyItemsBG);
}

// Opens the screen in the given mode, or refills it if it is already open. PREVIEW ignores the
// given ids and shows the whole catalogue; the other modes show the items of those ids. The sorter
// is applied only in PREVIEW and SELL, and there only if shouldSort is set.
void UIInventory::OpenInventory(int index, const std::vector<std::string>& items, E_INVENTORY_TYPE options,
                                bool shouldSort) {
    // OnDisable clears this too, but a screen that is opened again while still active has not
    // passed through it.
    PreviousCardID = 0;
    Self().SetActive(true);
    if (!Panel)
        Panel = Self().Get<skerrow::Panel>();
    // A panel left partly faded would make OnCardCenteredCallback ignore each centred card, so the
    // buttons would not follow the carousel.
    if (Panel && Panel->Alpha < 1)
        Panel->Alpha = 1;
    InventoryType = options;
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleHudInfoState(false);

    UISortCardsWindow* sorter = Self().GetInChildren<UISortCardsWindow>(Inactive::Include);
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    // Sets the strip's width and whether sorting is offered. Only BUY takes the wide end of the
    // range, 1100 by default against 200, as it shows a purchase and a cancel button side by side.
    const auto showStrip = [&](int width, bool sortable) {
        if (TransactionBG)
            FitToScreen::SetWidth(*TransactionBG, static_cast<float>(width));
        if (sorter)
            sorter->ToggleSortButton(sortable);
    };
    switch (options) {
    case E_INVENTORY_TYPE::PREVIEW:
        Items = Catalogue();
        showStrip(TransactionWidth.RangeStart, true);
        if (shouldSort && sorter)
            Items = sorter->SortCards(Items);
        break;
    case E_INVENTORY_TYPE::BUY:
        Items = ShipItem::GetItemsByIds(items);
        showStrip(TransactionWidth.RangeEnd, false);
        if (profile)
            profile->TryShowToolTip(ToolTipType::SHOP_INVENTORY);
        break;
    case E_INVENTORY_TYPE::MISSION:
        Items = ShipItem::GetItemsByIds(items);
        showStrip(TransactionWidth.RangeStart, false);
        if (profile && IsDeliveringFirst())
            profile->TryShowToolTip(ToolTipType::PICK_AND_DELIVER);
        break;
    case E_INVENTORY_TYPE::SELL:
        Items = ShipItem::GetItemsByIds(items);
        showStrip(TransactionWidth.RangeStart, true);
        if (shouldSort && sorter)
            Items = sorter->SortCards(Items);
        if (profile)
            profile->TryShowToolTip(ToolTipType::INVENTORY);
        break;
    }

    UpdateCards(index);
    PlaySoundEffect(E_GAME_SFX::OPEN_ITEM_MENU);
    if (Grid) {
        const bool high = options == E_INVENTORY_TYPE::BUY || options == E_INVENTORY_TYPE::SELL;
        const Vec3 at = Grid->Self().LocalPosition();
        Grid->Self().SetLocalPosition({at.x, high ? GridHeightHigh : GridHeightLow, at.z});
    }
}

// Index 0 also moves to the first card at once, through SortCards. Any index, 0 included, is then
// centred by CenterOnIndex after the delay, and is brought into range only there.
void UIInventory::UpdateCards(int index) {
    SortCards(index == 0);
    Idx = index;
    CallAfter(CenterDelay, {this, &UIInventory::CenterOnIndex});
}

// Lays Items onto the cards in the order they already have; the sorting itself is done by
// UISortCardsWindow beforehand. Clearing PreviousCardID lets the centred card be handled again,
// since it may now show another item.
void UIInventory::SortCards(bool focusOnFirst) {
    PreviousCardID = 0;
    // Empty entries and ids that no longer lead to an item go first, so that the loop below can
    // use Items[i] without a test and no card is left blank between two others.
    std::erase_if(Items, [](const Ref<ShipItem>& item) { return !item || !ShipItem::GetItemById(item->ID); });
    if (!PlayerProfile::LoadedProfile)
        return;
    for (int i = 0; i < CountOf(Cards); ++i) {
        BrinkoItemCard* card = Cards[i];
        if (!card)
            continue;
        // With 3 items and 5 cards, cards 0 to 2 are set up and 3 and 4 are hidden. With more
        // items than cards, the surplus is not shown.
        if (i < CountOf(Items)) {
            card->Self().SetActive(true);
            card->SetupCard(Items[i]->ID, InventoryType);
        } else {
            card->Self().SetActive(false);
        }
    }
    // The row is laid out again before Recenter, so that the centring works with the cards' new
    // places.
    if (Grid)
        Grid->Reposition();
    if (CenterOnChild)
        CenterOnChild->Recenter();
    if (focusOnFirst)
        FocusOnFirstCard();
}

// Hidden cards at the end of the row do not count: 3 items on 20 cards give 3, and 30 items give
// 20.
int UIInventory::ShownCardCount() const {
    return std::min(CountOf(Items), CountOf(Cards));
}

void UIInventory::CenterOnIndex() {
    // A bought special item can leave the index past the end of a shorter stock.
    const int shown = ShownCardCount();
    if (!CenterOnChild || shown == 0)
        return;
    SceneObject& row = CenterOnChild->Self();
    // With Idx 7, 5 cards shown and 20 in the row, the upper bound is min(5, 20) - 1 = 4, so the
    // last shown card is centred rather than a hidden one.
    Idx = std::clamp(Idx, 0, std::min(shown, row.ChildCount()) - 1);
    CenterOnChild->CenterOn(&row.Child(Idx));
    CenterOnChild->ForceDoCenter();
}

// Goes back to the start of the row. Nothing happens while no card is centred yet or when the
// first one already is, so a row that stands right is not moved.
void UIInventory::FocusOnFirstCard() {
    if (!CenterOnChild || !CenterOnChild->centeredObject())
        return;
    SceneObject& row = CenterOnChild->Self();
    if (row.ChildCount() == 0 || CenterOnChild->centeredObject().Get() == &row.Child(0))
        return;
    // The stronger pull is meant for this one move. The former strength is kept and put back after
    // CenterOn, so that the player's own scrolling feels as before.
    const float strength = CenterOnChild->DragStrength();
    CenterOnChild->SetDragStrength(FocusDragStrength);
    if (SceneObject* parent = row.Parent())
        if (ScrollView* view = parent->Get<ScrollView>())
            view->ResetPosition();
    if (Grid)
        Grid->Reposition();
    CenterOnChild->CenterOn(&row.Child(0));
    CenterOnChild->SetDragStrength(strength);
}

// The first card with the id wins. If none has it, Idx stays as it was and the carousel settles on
// that index again.
void UIInventory::CenterOnCard(const std::string& id) {
    for (int i = 0; i < CountOf(Cards); ++i)
        if (Cards[i] && Cards[i]->Item() && Cards[i]->Item()->ID == id) {
            Idx = i;
            break;
        }
    CallAfter(CenterDelay, {this, &UIInventory::CenterOnIndex});
}

// False when no card is centred or the centred one has no item.
bool UIInventory::CanEquipItem() const {
    const Ref<ShipItem> item = GetCenteredItem();
    return item && BrinkoStatics::CanTryEquipItem(item->ID);
}

Ref<BrinkoItemCard> UIInventory::GetCenteredBrinkoCard() const {
    return As<BrinkoItemCard>(GetCenteredCard());
}

// Leaves the buttons alone while the screen is not live, its panel is not fully opaque or a card
// is being dragged. A missing panel counts as opaque.
void UIInventory::OnCardCenteredCallback(SceneObject& /*centered*/) {
    if (IsLive() && (!Panel || Panel->Alpha >= 1) && ShouldCenter)
        UpdateTransactionButton();
}

void UIInventory::OnCenteredFinishedCallback() {
    const Ref<BrinkoItemCard> card = GetCenteredBrinkoCard();
    if (!card || !card->Item())
        return;
    // The centring can finish on the same card more than once, and repeating the steps below would
    // start its animation again. Opening, closing and SortCards set the id back to 0, which lets
    // the same card through once more.
    if (card->InstanceId() == PreviousCardID)
        return;
    PreviousCardID = card->InstanceId();
    // Only the player's own cards lose their glow by being looked at. The profile's inventory is
    // told as well, so that this outlasts the card's next setup.
    if (IsEquipMode(InventoryType) && PlayerProfile::LoadedProfile) {
        card->SetGlowState(false);
        PlayerProfile::LoadedProfile->PlayerInventory.SetItemState(card->Item()->ID, false);
    }
    // Going over all active cards leaves just the centred one selected, whichever was selected
    // before.
    for (const Ref<BrinkoItemCard>& each : Cards)
        if (each && each->Self().IsActiveInScene())
            each->OnCentered(each == card ? E_ANIM_STATE::SELECTED : E_ANIM_STATE::IDLE);
}

// The order of the tests matters. A mission item is refused even after the final story mission; a
// boss item is refused until that mission is completed and can be sold from then on. Both the sell
// button's state and the click on it go by this answer.
bool UIInventory::CanSellItem(const ShipItem& item) {
    if (MissionManager::IsMissionItem(item.ID))
        return false;
    if (MissionManager::HasCompletedStoryMission(StoryMission::FinalMissionId))
        return true;
    return !ShipItem::IsBossItem(item.ID);
}

// Saves first, then leaves by one of two ways: with a HUD back to the menu for buying items,
// otherwise to the main menu's store after a pause of 0.2 seconds.
void UIInventory::Deactivate() {
    PlayButtonPush();
    PlayerProfile::SaveProfile();
    if (InGameHUD* hud = InGameHUD::Instance) {
        hud->OpenBuyItemsMenu();
        hud->CloseInventoryMenu();
    } else if (MainMenuController::Instance) {
        StartRoutine(DeactivateCallback());
    }
}

Routine UIInventory::DeactivateCallback() {
    co_await Seconds(StoreMenuDelay);
    // Asked again, because the main menu may have gone during the pause.
    if (MainMenuController::Instance)
        MainMenuController::Instance->GoToStoreMenu();
}

// Brings the cards in line with the profile after a trade. In MISSION and SELL, Items is built
// anew from the player's inventory, as the list given at opening may hold an item just sold.
// PREVIEW and BUY keep their list and only have the cards set up again.
void UIInventory::UpdateCardGrid() {
    if (IsEquipMode(InventoryType) && PlayerProfile::LoadedProfile) {
        Items.clear();
        for (const PlayerItem& entry : PlayerProfile::LoadedProfile->PlayerInventory.PlayerItems)
            if (const Ref<ShipItem> item = ShipItem::GetItemById(entry.ID))
                Items.push_back(item);
        if (UISortCardsWindow* sorter = Self().GetInChildren<UISortCardsWindow>(Inactive::Include))
            Items = sorter->SortCards(Items);
    }
    // False keeps the carousel from jumping back to the first card after each trade.
    SortCards(false);
}

void UIInventory::UpdateItemNewStatus(const std::string& itemID) {
    const Ref<BrinkoItemCard> centred = GetCenteredBrinkoCard();
    for (const Ref<BrinkoItemCard>& card : Cards)
        if (card && card->Item() && card->Item()->ID == itemID) {
            card->SetupCard(itemID, InventoryType);
            // OnCenteredFinishedCallback passes over a card it has already handled, so the centred
            // card gets its selected look back here.
            if (card == centred)
                card->PlayAnimation(E_ANIM_STATE::SELECTED);
            return;
        }
}

} // namespace skerrow
