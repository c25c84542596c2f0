/*
 * Shows a copy of a ship beside the player's purse and takes one answer, confirm or cancel.
 * OpenWindow fills the texts and layouts, places the copy and chooses which button gets the focus;
 * after that the buttons lead to ConfirmChoice or CancelChoice. Each of the two raises its event,
 * clears it and ends in HideWindow, which destroys the window. HasAnswered is shared by both, so
 * one window gives one answer.
 */
#include "game/menus/confirmations/UIConfirmationWindow_Ship.h"

#include "engine/animation/ClipMachine.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/statics/Menus.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/ships/UIBuyHelperMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

namespace {

/// How far the ship keeps inside her frame, in interface units: room for the nearer parts, which the window's camera
/// draws a little larger than they stand.
constexpr float FrameMargin = 26;

} // namespace

REFLECT(UIConfirmationWindow_Ship, Component,
        FIELDS(ShipSpawnTransform, ShipFrame, ShipNameText, PlayerNameText, CurrencyLayout, PlayerLayout, ItemLayout,
               ItemEqualsLayout, CurrencyLayoutTotal, TotalLayout, CurrencyBGAnimator, Btn_Cancel, Btn_Confirm),
        OPERATIONS(ConfirmChoice, CancelChoice, HideWindow, ShowWindow));

// Returns null when the menu cannot be had, so a caller checks the result before attaching
// handlers to OnConfirm and OnCancel. A null shipMesh is allowed and leaves the window without a
// model.
Ref<UIConfirmationWindow_Ship> UIConfirmationWindow_Ship::OpenWindow(std::string_view info,
                                                                     const CurveProperties& curveConfig,
                                                                     const SceneObject* shipMesh, Currency cost,
                                                                     E_DEDICATED_GAME_SFX purchaseSound) {
    const Ref<UIConfirmationWindow_Ship> window =
        BrinkoStatics::GetMenu<UIConfirmationWindow_Ship>("Screen_Transaction_Ship");
    if (!window)
        return nullptr;
    window->PopulateTextValues(info, curveConfig, cost);
    if (shipMesh)
        window->PlaceShipCopy(*shipMesh);
    window->PurchaseSound = purchaseSound;
    // A gamepad starts on the answer that can be given: paying when the purse allows it.
    const bool affordable = window->PlayerInventory() && window->PlayerInventory()->HasEnoughCurrencyToPurchase(cost);
    BrinkoStatics::EnableMenuNavigation(affordable ? &window->Btn_Confirm->Self() : &window->Btn_Cancel->Self());
    return window;
}

void UIConfirmationWindow_Ship::OnCreate() {
    // Through the virtual answers, so that a kind of window that overrides them changes what the buttons do.
    Btn_Confirm->Clicked.Set(this, [this] { ConfirmChoice(); });
    Btn_Cancel->Clicked.Set(this, [this] { CancelChoice(); });
}

void UIConfirmationWindow_Ship::PlaceShipCopy(const SceneObject& shipMesh) {
    if (!ShipSpawnTransform)
        return;
    // The caller's ship is left as it is, since every change below goes to the copy. The fit comes
    // after ResetTransform, which would otherwise undo the scale it chose.
    SceneObject& copy = SpawnCopy(shipMesh, ShipSpawnTransform.Get());
    ResetTransform(copy, true);
    copy.SetLayerOfTree(Self().Layer());
    copy.SetActive(true);
    // One scale suits most hulls; the tallest masts and longest hulls are brought within the frame, clear of the name.
    if (ShipFrame) {
        // The margin comes off all four sides: a frame from -150 to 150 across leaves -124 to 124,
        // or 248 of its 300 units. A frame has to measure more than 52 units each way for room to
        // remain.
        Rect room = ShipFrame->LocalRect();
        room.Min += Vec2(FrameMargin);
        room.Max -= Vec2(FrameMargin);
        FitModelWithin(copy, ShipFrame->Self(), room);
    }
}

Ref<PlayerProfile> UIConfirmationWindow_Ship::CurrentProfile() const {
    return PlayerProfile::LoadedProfile.Get();
}

Inventory* UIConfirmationWindow_Ship::PlayerInventory() const {
    return PlayerProfile::LoadedInventory();
}

void UIConfirmationWindow_Ship::PopulateTextValues(std::string_view info, const CurveProperties& curveConfig,
                                                   Currency curr) {
    // Set before the three layout updates below, which read the price from this field and not from
    // the argument.
    DisplayCurrency = curr;
    if (ShipNameText)
        ShipNameText->SetText(std::string(info), curveConfig);
    if (const Ref<PlayerProfile> profile = CurrentProfile())
        PlayerNameText->Text = profile->PlayerName;
    // Without a loaded inventory the button is unavailable too, as there is no purse to pay from.
    Btn_Confirm->SetAvailable(PlayerInventory() && PlayerInventory()->HasEnoughCurrencyToPurchase(curr));
    PopulatePlayerCurrency();
    UpdateCostInfoText();
    UpdateNewGoldAmtText();
    FitCurrencyColumns({CurrencyLayout.Get(), PlayerLayout.Get(), ItemLayout.Get(), ItemEqualsLayout.Get(),
                        CurrencyLayoutTotal.Get(), TotalLayout.Get()});
}

void UIConfirmationWindow_Ship::PopulatePlayerCurrency() {
    ShowPurseBesidePrice(PlayerInventory(), DisplayCurrency, *CurrencyLayout, *PlayerLayout, CurrencyBGAnimator.Get());
}

void UIConfirmationWindow_Ship::UpdateCostInfoText() {
    ShowPrice(DisplayCurrency, true, *ItemLayout, *ItemEqualsLayout);
}

void UIConfirmationWindow_Ship::UpdateNewGoldAmtText() {
    ShowPurseAfter(PlayerInventory(), DisplayCurrency, true, *CurrencyLayoutTotal, *TotalLayout);
}

void UIConfirmationWindow_Ship::ConfirmChoice() {
    // A false result ends the method with the handlers uncalled and the window still open.
    if (!AcceptPurchase(HasAnswered, PurchaseSound))
        return;
    // The handlers run before HideWindow, while the window's fields can still be read. Clearing
    // the event afterwards means that no handler is called twice.
    OnConfirm.Raise();
    OnConfirm.Clear();
    ModalWindows::ReturnNavigation();
    HideWindow();
}

void UIConfirmationWindow_Ship::CancelChoice() {
    // The first call reads false, leaves true behind and goes on; a later one reads true and
    // returns.
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    // Input is ignored while the OnCancel handlers run. HideWindow lifts this again, so no path
    // may leave between here and that call.
    UiInput::IgnoreAll = true;
    OnCancel.Raise();
    OnCancel.Clear();
    HideWindow();
}

void UIConfirmationWindow_Ship::HideWindow() {
    UiInput::IgnoreAll = false;
    Destroy(Self());
}

void UIConfirmationWindow_Ship::ShowWindow() {
    Self().SetActive(true);
}

} // namespace skerrow
