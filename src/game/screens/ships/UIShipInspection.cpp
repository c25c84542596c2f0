/*
 * Shows one ship at a time on the inspection screen and lets the player unlock it or choose it to
 * sail. Init finds the ship by its card's index, fills in the texts, stats, price and slots, and
 * leaves CurrentIndex and CenteredShip for the other methods to read. UpdateShipPurchaseStatus
 * turns the profile's state into the parts that are lit, both from Init and when the purse
 * changes. A purchase passes through a confirmation window to the profile, and the purchase event
 * then plays the padlock.
 */
#include "game/screens/ships/UIShipInspection.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/hud/controller/UIControllerScroll.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/menus/confirmations/UIConfirmationWindow_Ship.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/ships/ShipCards.h"
#include "game/screens/ships/ShipStats.h"
#include "game/screens/ships/ShipUnlock.h"
#include "game/screens/ships/UIShipMenu.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/abilities/AbilityStatInfo.h"

namespace skerrow {

REFLECT(UIShipInspection, Component,
        FIELDS(ShipCamera, ShipFrames, FrameSprite, NameText, DescriptionText, AbilityNameText, AbilityDescriptionText,
               ShipSizeText, GoldText, EmeraldText, SapphireText, RubyText, DiamondText, CurrencyGrid, HealthStat,
               ArmorStat, SpeedStat, AbilityStatsGrid, AbilityStatsToSpawn, SlotTemplate, PassiveSlotsGrid,
               ActiveSlotsGrid, SummonSlotsGrid, CenterOnChild, ShipHolderTemplate, CostParent, LockParent,
               PadLockTemplate, LockedPadlock, LockedChainSpries, LockedWithinLevel, LockedOutOfLevel,
               UnlockedCurrentShip, UnlockedSelectShip, PurchaseWithCurrencyText, OutOfLevelText),
        OPERATIONS(UpdateCenteredShip, GoToPrevShip, GoToNextShip, CenterOnIndex, PurchaseShipWithGold, SelectShip,
                   PlayCameraAnimation, CloseMenu));

namespace {

/// Percentages read better than fractions of armour.
constexpr float ArmourScale = 100;
/// A ship's top speed, in tenths of a unit a second.
constexpr float SpeedScale = 10;

} // namespace

// Life of the screen.

void UIShipInspection::OnCreate() {
    // Both events are bound on creation, not on enabling, so they can arrive while the screen is
    // hidden or before Init has run. The handlers check for that themselves.
    GameManager::OnShipPurchased.Add(this, &UIShipInspection::OnShipPurchasedCallback);
    Inventory::OnCurrencyUpdated.Add(this, &UIShipInspection::UpdateShipPurchaseStatus);
    if (CenterOnChild)
        CenterOnChild->onFinished = {this, [] {}};
    ControllerScroll = Self().Get<UIControllerScroll>();
    if (ControllerScroll)
        ControllerScroll->OnScrollHorizontal.Add(this, &UIShipInspection::OnScrollHorizontal);
    if (LockParent) {
        for (SceneObject* child : LockParent->Children())
            Destroy(*child);
        if (PadLockTemplate) {
            PadLock = &SpawnCopy(*PadLockTemplate, LockParent.Get());
            PadLock->Self().SetLayerOfTree(LockParent->Layer());
            PadLock->SetInspectionMenu(this);
        }
    }
}

void UIShipInspection::OnEnable() {
    // Takes over the tab menu's back button for CloseMenu and hides the tabs during the
    // inspection. CloseMenu brings the tabs back; OnDisable deals only with the back button.
    if (TabMenu) {
        TabMenu->ToggleBackButtonVisibility(true, false);
        TabMenu->SetBackButtonOnClick({this, &UIShipInspection::CloseMenu});
        TabMenu->ToggleTabButtons(false);
    }
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::SHIP_INSPECTION);
    BrinkoAnalyticsManager::ScreenVisit("ShipInspectionMenu");
}

void UIShipInspection::OnDisable() {
    if (TabMenu)
        TabMenu->ToggleBackButtonVisibility(false, true);
    for (Arrangement* grid : {PassiveSlotsGrid.Get(), ActiveSlotsGrid.Get()})
        if (grid)
            for (SceneObject* slot : grid->Self().Children())
                slot->SetActive(false);
}

void UIShipInspection::CloseMenu() {
    PlayButtonPush();
    if (TabMenu) {
        TabMenu->ToggleTabButtons(true);
        TabMenu->OpenShipMenu();
    }
    // The page shows its cards again whether or not a tab menu holds it.
    if (UIShipMenu* menu = Self().GetInParents<UIShipMenu>(Inactive::Include))
        menu->Activate();
}

// Has to be called before the screen is enabled, because OnEnable wires the back button and
// nothing here repeats that for a tab menu set later.
void UIShipInspection::SetTabMenu(UIMenuTab* tabMenu) {
    TabMenu = tabMenu;
}

// Which ship.

Ref<Ship> UIShipInspection::FindShipByIndex(int index) {
    // The cards are fetched from the ship menu on first need and then kept. While the menu has
    // none, the list stays empty and the next call asks again.
    if (Cards.empty())
        if (const UIShipMenu* menu = Self().GetInParents<UIShipMenu>(Inactive::Include))
            Cards = menu->Cards();
    // The search goes by the card's own Index, while the carousel and PurchaseShipWithGold use the
    // same number as a position, so the two have to agree. Null when no card has the index.
    for (const Ref<ShipCard>& card : Cards)
        if (card && card->Index == index)
            return card->OwnedShip;
    return nullptr;
}

int UIShipInspection::NumShips() const {
    return CenterOnChild ? CenterOnChild->Self().ChildCount() : CountOf(Cards);
}

void UIShipInspection::SpawnShipModels() {
    // A carousel that already has children is left alone, so stepping from ship to ship does not
    // build the models again.
    if (!CenterOnChild || !ShipHolderTemplate || CenterOnChild->Self().ChildCount() > 0)
        return;
    // A card whose ship has no mesh still gets a holder, so child i of the carousel stays the ship
    // of card i.
    for (const Ref<ShipCard>& card : Cards) {
        SceneObject& holder = SpawnCopy(*ShipHolderTemplate, &CenterOnChild->Self());
        holder.Name = fmt::format("Ship_{}", card->Index);
        holder.SetActive(true);
        if (const Ref<SceneObject> mesh = Ship::GetShipMesh(card->OwnedShip.Get())) {
            SceneObject& model = SpawnCopy(*mesh, &holder);
            model.SetLocalPosition(Vec3(0));
            model.SetLayerOfTree(CenterOnChild->Self().Layer());
            model.SetActive(true);
        }
    }
}

void UIShipInspection::OnScrollHorizontal(int step) {
    if (step < 0)
        GoToPrevShip();
    else if (step > 0)
        GoToNextShip();
}

void UIShipInspection::GoToPrevShip() {
    PlayButtonPush();
    Init(StepRound(CurrentIndex, -1, NumShips()));
}

void UIShipInspection::GoToNextShip() {
    PlayButtonPush();
    Init(StepRound(CurrentIndex, 1, NumShips()));
}

void UIShipInspection::CenterOnIndex() {
    CentreCarouselOn(CenterOnChild, CurrentIndex);
}

// Showing a ship.

void UIShipInspection::Init(int index) {
    if (!Self().IsActive())
        Self().SetActive(true);
    // The lookup also fills Cards, which SpawnShipModels needs, so it has to come first. When it
    // fails, the screen stays open with the previous ship and CurrentIndex unchanged.
    const Ref<Ship> ship = FindShipByIndex(index);
    if (!ship) {
        Log::Error("{}.Init: Couldn't find the ship at index {}", ClassName(), index);
        return;
    }
    SpawnShipModels();
    CenteredShip = ship;
    CurrentIndex = index;
    UpdateShipPurchaseStatus();

    if (ShipSizeText)
        ShipSizeText->Text = SizeWord(EnumName(ship->ShipSize));
    if (NameText)
        NameText->SetText(ship->ShipName, ship->CurveConfig);
    if (DescriptionText)
        DescriptionText->Text = ship->Description;
    if (AbilityNameText)
        AbilityNameText->Text = ship->GetAbilityName();
    if (AbilityDescriptionText)
        AbilityDescriptionText->Text = ship->GetAbilityDescription();
    DisplayAbilityStats(ship->GetAbilityStats());

    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // The comparison is with the ship that the profile names in NextShipID. Without a profile or
    // such a ship the stats are left as they were.
    const Ref<Ship> current = profile ? Ship::GetPlayerShip(profile->NextShipID) : nullptr;
    if (current) {
        if (HealthStat)
            HealthStat->CompareStat(static_cast<float>(ship->InitialHealth),
                                    static_cast<float>(current->InitialHealth));
        // Both sides are scaled alike: an armour rating of 0.25 is compared as 25, and below it a
        // speed of 3.5 as 35. Only the armour is rounded.
        if (ArmorStat)
            ArmorStat->CompareStat(static_cast<float>(RoundToInt(ship->BaseArmorRating * ArmourScale)),
                                   static_cast<float>(RoundToInt(current->BaseArmorRating * ArmourScale)));
        if (SpeedStat)
            SpeedStat->CompareStat(ship->Speed() * SpeedScale, current->Speed() * SpeedScale);
    }

    const Currency& cost = ship->ShipCost;
    SetCostText(GoldText, cost.Gold);
    SetCostText(EmeraldText, cost.Emerald);
    SetCostText(SapphireText, cost.Sapphire);
    SetCostText(RubyText, cost.Ruby);
    SetCostText(DiamondText, cost.Diamond);
    if (CurrencyGrid)
        CurrencyGrid->Reposition();

    SetupSlotInfo();
    if (CenterOnChild)
        ShowOnlyModelAt(CenterOnChild->Self(), index);
    if (UIShipRotate* rotate = Self().GetInChildren<UIShipRotate>(Inactive::Include);
        rotate && CenterOnChild && index < NumShips())
        rotate->SetChild(&CenterOnChild->Self().Child(index));
    // A level whose band has no frame keeps the frame of the ship shown before.
    const int band = ShipFrameData::BandOfLevel(ship->ShipLevel);
    if (FrameSprite && band < CountOf(ShipFrames) && ShipFrames[band])
        FrameSprite->Image = ShipFrames[band]->FrameSprite;
    FocusOnAction();
    CallAfter(CentreDelay, {this, &UIShipInspection::CenterOnIndex});
}

void UIShipInspection::FocusOnAction() {
    // A gamepad starts on what can be done with the ship, when something can.
    for (SceneObject* action : {LockedWithinLevel.Get(), UnlockedSelectShip.Get()})
        if (action && action->IsActive()) {
            BrinkoStatics::EnableMenuNavigation(action);
            return;
        }
    // Reached for the current ship and for one whose level is not reached, as
    // UpdateShipPurchaseStatus lights neither action for them.
    BrinkoStatics::EnableMenuNavigation(&Self());
}

void UIShipInspection::SetCostText(Label* label, int amount) {
    ShowAmountInRow(label, amount);
}

void UIShipInspection::SetupSlotInfo() {
    SpawnSlotsOnGridWithTag(PassiveSlotsGrid, E_SLOT_TYPE::PASSIVE);
    SpawnSlotsOnGridWithTag(ActiveSlotsGrid, E_SLOT_TYPE::ACTIVE);
    SpawnSlotsOnGridWithTag(SummonSlotsGrid, E_SLOT_TYPE::SUMMON);
}

void UIShipInspection::SpawnSlotsOnGridWithTag(Arrangement* grid, E_SLOT_TYPE slotType) {
    if (!grid || !SlotTemplate || !CenteredShip)
        return;
    // The old slots go first, or each ship viewed would add its own to those of the last. A ship
    // with no slots of this type leaves the grid empty.
    for (SceneObject* child : grid->Self().Children())
        Destroy(*child);
    for (int i = 0; i < CenteredShip->GetNumSlotsByType(slotType); ++i) {
        Sprite& slot = SpawnCopy(*SlotTemplate, &grid->Self());
        slot.Image = BrinkoStatics::GetEmptyItemSpriteName(slotType);
        slot.Self().SetActive(true);
    }
    grid->Reposition();
}

void UIShipInspection::DisplayAbilityStats(const std::vector<AbilityStatInfo>& stats) {
    if (!AbilityStatsGrid || !AbilityStatsToSpawn)
        return;
    for (SceneObject* child : AbilityStatsGrid->Self().Children())
        Destroy(*child);
    for (const AbilityStatInfo& info : stats) {
        UIShipAbilityStats& row = SpawnCopy(*AbilityStatsToSpawn, &AbilityStatsGrid->Self());
        row.Self().SetActive(true);
        row.InitAbilityStatInfo(info);
    }
    AbilityStatsGrid->Reposition();
}

// What the player may do.

void UIShipInspection::UpdateShipPurchaseStatus() {
    // The purse can change before any ship was shown.
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    if (!CenteredShip || !profile)
        return;
    const Ship& ship = *CenteredShip;
    // The profile is asked directly, not through CanPurchaseShipAtLevel, which opens a message
    // window when it refuses; this method also runs when the purse changes.
    const bool owned = profile->OwnsShip(ship.ID);
    const bool levelReached = profile->CanPurchaseShipAtLevel(ship.ShipLevel);
    const bool goldEnough = HasEnoughGoldToPurchase(ship.ShipCost);
    const bool gemsEnough = HasEnoughGemsToPurchase(ship.ShipCost);

    // All the parts go dark first and one branch below lights its own, so nothing is left over
    // from the last ship. A part added to a branch must be added here too.
    for (SceneObject* part : {LockedPadlock.Get(), LockedWithinLevel.Get(), LockedOutOfLevel.Get(),
                              UnlockedCurrentShip.Get(), UnlockedSelectShip.Get(), CostParent.Get()})
        SetActiveIfPresent(part, false);
    // The padlock and its chains hang only on ships that are still to be unlocked.
    const bool neededForMission =
        MissionManager::Instance && MissionManager::Instance->IsShipRequiredForMission(ship.ID);
    // The chosen ship counts as unlocked whatever its level. An owned ship whose level is not
    // reached stays locked until a mission requires it; a mission does not unlock a ship that is
    // not owned.
    const bool unlocked = ship.ID == profile->NextShipID || (owned && (levelReached || neededForMission));
    if (PadLock)
        PadLock->Self().SetActive(!unlocked);
    SetActiveIfPresent(LockedChainSpries, !unlocked);

    // Asked before unlocked, which is also true for the chosen ship and would offer to select it
    // again.
    if (ship.ID == profile->NextShipID) {
        SetActiveIfPresent(UnlockedCurrentShip, true);
    } else if (unlocked) {
        SetActiveIfPresent(UnlockedSelectShip, true);
    } else if (!owned && levelReached) {
        SetActiveIfPresent(CostParent, true);
        SetActiveIfPresent(LockedPadlock, true);
        SetActiveIfPresent(LockedWithinLevel, true);
        // Gold is reported first: with both gold and gems short the text asks for gold, and gems
        // are named only once the gold suffices.
        if (PurchaseWithCurrencyText)
            PurchaseWithCurrencyText->Text = goldEnough && gemsEnough ? "Unlock"
                                             : goldEnough             ? "Need More\nGems"
                                                                      : "Need More\nGold";
    } else {
        // What is left is a ship whose level is not reached, owned or not. One of level 12 reads
        // "Level 12" over "Required", and its price is shown all the same.
        SetActiveIfPresent(CostParent, true);
        SetActiveIfPresent(LockedPadlock, true);
        SetActiveIfPresent(LockedOutOfLevel, true);
        if (OutOfLevelText)
            OutOfLevelText->Text = fmt::format("Level {}\nRequired", ship.ShipLevel);
    }
}

// Tells the player about a refusal as well as answering, so it suits a button press and not the
// drawing of the screen. A missing ship or profile gives the same message as a level too low.
bool UIShipInspection::CanPurchaseShipAtLevel() {
    if (CenteredShip && PlayerProfile::LoadedProfile &&
        PlayerProfile::LoadedProfile->CanPurchaseShipAtLevel(CenteredShip->ShipLevel))
        return true;
    UIModalWindow::OpenWindow("You are not high enough level to purchase this ship", false, true);
    return false;
}

bool UIShipInspection::HasEnoughGoldToPurchase(Currency cost) {
    return PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->PlayerInventory.HasEnoughGoldToPurchase(cost);
}

bool UIShipInspection::HasEnoughGemsToPurchase(Currency cost) {
    return PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->PlayerInventory.HasEnoughGemsToPurchase(cost);
}

// Opens the confirmation for the centred ship; nothing is bought until OnPurchaseConfirmed. The
// test for an open window stands before the level test, so a repeated press cannot bring up the
// level message over it.
void UIShipInspection::PurchaseShipWithGold() {
    PlayButtonPush();
    if (!CenteredShip) {
        Log::Error("{}.PurchaseShipWithGold: Centered Ship is NULL!", ClassName());
        return;
    }
    // A second press while the window is up would stack another over it.
    if (PurchaseWindow || !CanPurchaseShipAtLevel())
        return;
    const SceneObject* model = nullptr;
    if (CurrentIndex >= 0 && CurrentIndex < CountOf(Cards) && Cards[CurrentIndex])
        model = Cards[CurrentIndex]->ShipGO.Get();
    const Ref<UIConfirmationWindow_Ship> window = UIConfirmationWindow_Ship::OpenWindow(
        CenteredShip->ShipName, CenteredShip->CurveConfig, model, CenteredShip->ShipCost, E_DEDICATED_GAME_SFX::NONE);
    // Leaves before the back button is hidden: the window's two handlers bring it back, and
    // without a window neither would run.
    if (!window)
        return;
    PurchaseWindow = window;
    if (TabMenu)
        TabMenu->ToggleBackButtonVisibility(false, false);
    window->OnConfirm.Add(this, &UIShipInspection::OnPurchaseConfirmed);
    window->OnCancel.Add(this, &UIShipInspection::OnPurchaseCancelled);
}

void UIShipInspection::OnPurchaseConfirmed() {
    UiInput::IgnoreAll = true;
    if (TabMenu)
        TabMenu->ToggleBackButtonVisibility(true, false);
    const Ref<PlayerProfile> profile = PlayerProfile::LoadedProfile.Get();
    if (!profile || !CenteredShip)
        return;
    profile->PurchaseShip(CenteredShip.Get());
    if (GameManager::Instance())
        GameManager::ChangeShips();
    // Saved last, so that the save takes in what the purchase and the change of ship did to the
    // profile.
    PlayerProfile::SaveProfile();
}

void UIShipInspection::OnPurchaseCancelled() {
    if (TabMenu)
        TabMenu->ToggleBackButtonVisibility(true, false);
}

void UIShipInspection::SelectShip() {
    const Ref<PlayerProfile> profile = PlayerProfile::LoadedProfile.Get();
    if (!profile || !CenteredShip)
        return;
    PlaySoundEffect(E_GAME_SFX::EQUIP_SAIL);
    profile->ChangeShip(CenteredShip.Get());
    if (GameManager::Instance())
        GameManager::ChangeShips();
    PlayerProfile::SaveProfile();
    // Shown afresh, since the stats and the lit buttons depend on the profile's NextShipID.
    Init(CurrentIndex);
}

// The unlock.

void UIShipInspection::OnShipPurchasedCallback() {
    if (!PadLock || !Self().IsActiveInScene())
        return;
    // The padlock has the stage to itself until the view has moved in on the ship.
    SetActiveIfPresent(UnlockedSelectShip, false);
    // Either button may be lit, depending on whether the bought ship is already the chosen one, so
    // both go dark.
    SetActiveIfPresent(UnlockedCurrentShip, false);
    // UpdateShipPurchaseStatus hides the padlock of an unlocked ship, so it is switched on again
    // before it plays.
    PadLock->Self().SetActive(true);
    PadLock->Play();
}

void UIShipInspection::ToggleLockSprites(bool state) {
    SetActiveIfPresent(LockedChainSpries, state);
}

void UIShipInspection::TogglePurchaseButtons(bool state) {
    SetActiveIfPresent(LockedWithinLevel, state);
}

void UIShipInspection::PlayCameraAnimation() {
    // Without a camera there is no move to wait for, so the centred ship is updated at once.
    if (ShipCamera)
        ShipCamera->StartAnimation();
    else
        UpdateCenteredShip();
}

} // namespace skerrow
