/*
 * Opens and runs two purchase windows, one priced in currencies and goods, the other in dabloons.
 * Each OpenWindow copies a template, fills it from the loaded inventory, makes confirm unavailable
 * when the player cannot pay, and connects both buttons through ListenForAnswers. A click runs the
 * caller's callback first and the window's ConfirmChoice or CancelChoice after it, and HasAnswered
 * lets one answer through. The payment is the caller's task. CloseTrade ends both windows by
 * giving back input and navigation and destroying the window.
 */
#include "game/menus/modals/TradeWindows.h"

#include "engine/animation/ClipMachine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

constexpr float IconHeight = UIConfirmationWindow::IconHeight;
constexpr float SparkleAfter = 4;
constexpr float CloseAfterSparkle = 2;

/// The icon at the height of the others, keeping its shape.
void FitIcon(Sprite& icon) {
    const Vec2 size = icon.NativeSize();
    // Scales the width by the same factor as the height: an icon of 200 by 100 becomes twice
    // IconHeight wide. A height of zero cannot be divided by, so such an icon becomes a square.
    icon.Size = size.y > 0 ? Vec2(size.x * IconHeight / size.y, IconHeight) : Vec2(IconHeight);
}

// Every way of closing ends here, because IgnoreAll is not the window's own: left on, it would
// outlive the window that set it.
void CloseTrade(Component& window) {
    UiInput::IgnoreAll = false;
    ModalWindows::ReturnNavigation();
    Destroy(window.Self());
}

/// The caller's answer runs first, and only for the first press of either button.
template <class Window>
void ListenForAnswers(Window& window, const bool& hasAnswered, Callback<> onConfirm, Callback<> onCancel) {
    // The flag is held by reference, so a click sees its present value and not the one from when
    // the window opened. It therefore has to be a member of the same window.
    const auto answer = [&window, &hasAnswered](Callback<> callersAnswer, void (Window::*windowsAnswer)()) {
        return [&window, &hasAnswered, callersAnswer, windowsAnswer] {
            // The flag is only read here and is set by the window's own answer. Setting it at this
            // point would make ConfirmChoice and CancelChoice return early and leave the window
            // open.
            if (hasAnswered)
                return;
            if (callersAnswer)
                callersAnswer();
            (window.*windowsAnswer)();
        };
    };
    window.Btn_Cancel->Clicked.Add(&window, answer(std::move(onCancel), &Window::CancelChoice));
    window.Btn_Confirm->Clicked.Add(&window, answer(std::move(onConfirm), &Window::ConfirmChoice));
}

/// Closes the window without its purchase, once.
template <class Window>
void Decline(Window& window, bool& hasAnswered) {
    // Tests and sets the flag in one step, so a second call returns before the sound and the
    // closing.
    if (std::exchange(hasAnswered, true))
        return;
    PlayButtonPush();
    UiInput::IgnoreAll = true;
    window.HideWindow();
}

} // namespace

REFLECT(UIConfirmationWindow_Crafting, Component,
        FIELDS(Icon, ProductNameText, PlayerNameText, CurrencyLayout, PlayerLayout, ProdutLayout, EqualsLayout,
               CurrencyLayoutTotal, TotalLayout, CurrencyBGAnimator, Btn_Cancel, Btn_Confirm, PurchaseSound),
        OPERATIONS(ConfirmChoice, CancelChoice, HideWindow, DelayedHideWindow, ShowWindow));
REFLECT(UIConfirmationWindow_Dabloon, Component,
        FIELDS(Icon, ProductNameText, PlayerDabloonsText, ProductCostText, CurrencyFinalText, Btn_Cancel, Btn_Confirm,
               RewardSparkleObject, PurchaseSound),
        OPERATIONS(ConfirmChoice, CancelChoice, HideWindow, DelayedHideWindow, ShowWindow));

// The anvil.

Ref<PlayerProfile> UIConfirmationWindow_Crafting::CurrentProfile() const {
    return PlayerProfile::LoadedProfile.Get();
}

Inventory* UIConfirmationWindow_Crafting::PlayerInventory() const {
    return PlayerProfile::LoadedInventory();
}

void UIConfirmationWindow_Crafting::OpenWindow(std::string_view productName, const Sprite& sprite, Currency cost,
                                               int goodsCost, Callback<> onConfirm, Callback<> onCancel) {
    const auto* original = Resources::Load<UIConfirmationWindow_Crafting>("UI/Screens/Screen_Transaction_Crafting");
    // Without the template no window opens and neither callback runs.
    if (!original)
        return;
    UIConfirmationWindow_Crafting& window = SpawnCopy(*original);
    // The atlas is taken along with the image name, so the icon may come from another atlas than
    // the template's.
    window.Icon->Atlas = sprite.Atlas;
    window.Icon->Image = sprite.Image;
    FitIcon(*window.Icon);
    window.PopulateTextValues(productName, cost, goodsCost);
    ListenForAnswers(window, window.HasAnswered, std::move(onConfirm), std::move(onCancel));
    BrinkoStatics::EnableMenuNavigation(&window.Self());
}

void UIConfirmationWindow_Crafting::PopulateTextValues(std::string_view productName, Currency curr, int goods) {
    // Stored first, because the helpers called below read the price from these two members and not
    // from the arguments.
    DisplayCurrency = curr;
    GoodsCost = goods;
    ProductNameText->Text = productName;
    if (const Ref<PlayerProfile> profile = CurrentProfile())
        PlayerNameText->Text = profile->PlayerName;
    // The goods are checked too, or an item would be forged without them.
    const Inventory* inventory = PlayerInventory();
    // With no inventory loaded, confirm is unavailable, and the helpers below leave their player
    // columns unfilled.
    Btn_Confirm->SetAvailable(inventory && inventory->HasEnoughCurrencyToPurchase(curr) &&
                              inventory->HasEnoughGoods(GoodsCost));
    PopulatePlayerCurrency();
    UpdateCostInfoText();
    UpdateNewCostText();
    FitCurrencyColumns({CurrencyLayout.Get(), PlayerLayout.Get(), ProdutLayout.Get(), EqualsLayout.Get(),
                        CurrencyLayoutTotal.Get(), TotalLayout.Get()});
}

void UIConfirmationWindow_Crafting::PopulatePlayerCurrency() {
    const Inventory* inventory = PlayerInventory();
    if (!inventory) {
        Log::Error("There is no loaded profile!");
        return;
    }
    CurrencyLayout->ToggleTextFromCurrency(DisplayCurrency, GoodsCost, true);
    PlayerLayout->PopulateText(inventory->PlayerCurrency, inventory->PlayerGoods, true, "");
    // The column holds what the player owns but is toggled by the price, so that it is switched in
    // the same way as the cost beside it.
    PlayerLayout->ToggleTextFromCurrency(DisplayCurrency, GoodsCost, true);
    // Counts the kinds of payment in the price, not their amounts: two currencies above zero and 5
    // goods give 3, the same without goods gives 2.
    if (CurrencyBGAnimator)
        CurrencyBGAnimator->SetInt("NumCurrency", DisplayCurrency.GetNumValuesAboveZero() + (GoodsCost > 0 ? 1 : 0));
}

void UIConfirmationWindow_Crafting::UpdateCostInfoText() {
    ProdutLayout->PopulateText(DisplayCurrency, GoodsCost, true, "- ", Color(1, 0, 0, 1));
    EqualsLayout->ToggleTextFromCurrency(DisplayCurrency, GoodsCost, true);
}

void UIConfirmationWindow_Crafting::UpdateNewCostText() {
    const Inventory* inventory = PlayerInventory();
    if (!inventory)
        return;
    CurrencyLayoutTotal->ToggleTextFromCurrency(DisplayCurrency, GoodsCost, true);
    const Currency left = inventory->PlayerCurrency - DisplayCurrency;
    // Goods that are no part of the price count as 0 here and not as the amount owned: 10 owned at
    // a price of 3 leave 7, at a price of 0 the result is 0.
    const int goodsLeft = GoodsCost >= 1 ? inventory->PlayerGoods - GoodsCost : 0;
    TotalLayout->PopulateText(left, goodsLeft, true, "");
    TotalLayout->ToggleTextFromCurrency(DisplayCurrency, goodsLeft, true);
}

void UIConfirmationWindow_Crafting::ConfirmChoice() {
    // On a click the caller's callback has already run, so what remains is to close the window,
    // and that happens only if AcceptPurchase returns true.
    if (!AcceptPurchase(HasAnswered, PurchaseSound))
        return;
    HideWindow();
}

void UIConfirmationWindow_Crafting::CancelChoice() {
    Decline(*this, HasAnswered);
}

void UIConfirmationWindow_Crafting::HideWindow() {
    CloseTrade(*this);
}

void UIConfirmationWindow_Crafting::ShowWindow() {
    Self().SetActive(true);
}

// The dabloon upgrade.

Ref<PlayerProfile> UIConfirmationWindow_Dabloon::CurrentProfile() const {
    return PlayerProfile::LoadedProfile.Get();
}

Inventory* UIConfirmationWindow_Dabloon::PlayerInventory() const {
    return PlayerProfile::LoadedInventory();
}

// Returns the window so that the caller can still set OnPostConfirm on it, or null when the
// template cannot be loaded.
Ref<UIConfirmationWindow_Dabloon> UIConfirmationWindow_Dabloon::OpenWindow(std::string_view productName,
                                                                           std::string_view spriteName, int dabloonCost,
                                                                           Callback<> onConfirm, Callback<> onCancel) {
    const auto* original = Resources::Load<UIConfirmationWindow_Dabloon>("UI/Screens/Screen_Transaction_Dabloons");
    if (!original)
        return nullptr;
    UIConfirmationWindow_Dabloon& window = SpawnCopy(*original);
    // Only the image name is replaced, so it has to be one that the template's own atlas holds.
    window.Icon->Image = spriteName;
    FitIcon(*window.Icon);
    window.PopulateTextValues(productName, dabloonCost);
    ListenForAnswers(window, window.HasAnswered, std::move(onConfirm), std::move(onCancel));
    BrinkoStatics::EnableMenuNavigation(&window.Self());
    return &window;
}

void UIConfirmationWindow_Dabloon::PopulateTextValues(std::string_view productName, int dabloonCost) {
    ProductNameText->Text = productName;
    // The three figures form a subtraction: 50 owned and a cost of 20 show 50, - 20 and 30. A cost
    // of 80 would show -30 as the rest. With no inventory the player counts as having 0.
    const int dabloons = PlayerInventory() ? PlayerInventory()->CollectedDabloons : 0;
    PlayerDabloonsText->Text = std::to_string(dabloons);
    ProductCostText->Text = fmt::format("- {}", dabloonCost);
    CurrencyFinalText->Text = std::to_string(dabloons - dabloonCost);
    Btn_Confirm->SetAvailable(PlayerInventory() && PlayerInventory()->HasEnoughDabloonsToPurchase(dabloonCost));
    if (RewardSparkleObject)
        RewardSparkleObject->SetActive(false);
}

void UIConfirmationWindow_Dabloon::ConfirmChoice() {
    // Once set, the flag also makes CancelChoice do nothing, so the celebration cannot be cut
    // short by a cancel after the payment.
    if (std::exchange(HasAnswered, true))
        return;
    // The buttons stay grey through the celebration; the caption says that it is under way.
    if (Label* caption = Btn_Confirm->Self().GetInChildren<Label>())
        caption->Text = "Upgrading...";
    Btn_Confirm->SetAvailable(false);
    Btn_Cancel->SetAvailable(false);
    PlayButtonPush();
    StartRoutine(RewardEffects());
}

// Runs from ConfirmChoice: the sparkle and its sound come after 4 seconds, the closing 2 seconds
// later.
Routine UIConfirmationWindow_Dabloon::RewardEffects() {
    co_await Seconds(SparkleAfter);
    if (RewardSparkleObject)
        RewardSparkleObject->SetActive(true);
    PlayDedicatedSound(PurchaseSound);
    co_await Seconds(CloseAfterSparkle);
    // Called while the window still exists, so the callback may use it; after HideWindow it is on
    // its way to destruction.
    if (OnPostConfirm)
        OnPostConfirm();
    UiInput::IgnoreAll = true;
    HideWindow();
}

void UIConfirmationWindow_Dabloon::CancelChoice() {
    Decline(*this, HasAnswered);
}

void UIConfirmationWindow_Dabloon::HideWindow() {
    CloseTrade(*this);
}

void UIConfirmationWindow_Dabloon::ShowWindow() {
    Self().SetActive(true);
}

} // namespace skerrow
