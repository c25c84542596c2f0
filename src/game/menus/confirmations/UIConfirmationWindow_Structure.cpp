/*
 * Asks the player to confirm a price in gold and other currency, in goods or in both, then takes
 * it and runs the caller's action. Each OpenWindow goes through Open, which makes the window, sets
 * the price and stores the callback, and then through a Setup that fills in the picture and texts
 * and shows it. While the window is open, every change of the purse runs the price Setup again, so
 * the figures and the confirm button keep up. ConfirmTransaction and CloseWindow are the two ways
 * out, and HasAnswered lets only one of them take effect.
 */
#include "game/menus/confirmations/UIConfirmationWindow_Structure.h"

#include "engine/animation/ClipMachine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/structures/UIBuildStructureMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIConfirmationWindow_Structure, Component,
        FIELDS(CurrencyBGAnimator, Icon, NameText, DescriptionText, ProfileNameText, CurrencyLayout, PlayerLayout,
               ProdutLayout, EqualsLayout, CurrencyLayoutTotal, TotalLayout, ConfirmButton, CancelButton),
        OPERATIONS(ConfirmTransaction, CloseWindow));

// Returns null when a window is already open or the template cannot be loaded. The callback is
// then dropped without being called, and the OpenWindow methods skip their second step.
UIConfirmationWindow_Structure* UIConfirmationWindow_Structure::Open(Currency cost, int goods, Callback<> onConfirm) {
    if (OpenOne)
        return nullptr;
    const auto* original = Resources::Load<UIConfirmationWindow_Structure>(TemplatePath);
    if (!original)
        return nullptr;
    // The copy is filled and changed while the loaded template stays as it was, ready for the next
    // request. OpenOne is set once the price and callback are in place, and blocks further
    // requests from then on.
    UIConfirmationWindow_Structure& window = SpawnCopy(*original);
    window.Setup(cost, goods);
    window.OnConfirm = std::move(onConfirm);
    OpenOne = &window;
    BrinkoStatics::EnableMenuNavigation(&window.Self());
    return &window;
}

void UIConfirmationWindow_Structure::OpenWindow(const StructureCost& cost, std::string_view iconName,
                                                std::string_view description, std::string_view name,
                                                Callback<> onConfirm) {
    // A structure's cost splits in two here: the gold becomes a Currency with its other values at
    // their defaults, and the goods travel as a plain number. The two overloads below take a
    // Currency as it is and pass 0 goods.
    if (UIConfirmationWindow_Structure* window = Open(Currency{.Gold = cost.Gold}, cost.Goods, std::move(onConfirm)))
        window->Setup(iconName, description, name);
}

void UIConfirmationWindow_Structure::OpenWindow(const Currency& cost, std::string_view iconName,
                                                std::string_view description, std::string_view name,
                                                Callback<> onConfirm) {
    if (UIConfirmationWindow_Structure* window = Open(cost, 0, std::move(onConfirm)))
        window->Setup(iconName, description, name);
}

void UIConfirmationWindow_Structure::OpenWindow(const Currency& cost, std::string_view iconName, int width, int height,
                                                std::string_view description, std::string_view name,
                                                Callback<> onConfirm, std::optional<float> xOffset,
                                                std::optional<float> yOffset) {
    if (UIConfirmationWindow_Structure* window = Open(cost, 0, std::move(onConfirm)))
        window->Setup(iconName, width, height, description, name, xOffset, yOffset);
}

void UIConfirmationWindow_Structure::OnCreate() {
    ConfirmButton->Clicked.Set(this, &UIConfirmationWindow_Structure::ConfirmTransaction);
    CancelButton->Clicked.Set(this, &UIConfirmationWindow_Structure::CloseWindow);
    // The window follows the purse while it is open, so that a coin picked up may make the price payable.
    Inventory::OnCurrencyUpdated.Add(this, &UIConfirmationWindow_Structure::Refresh);
}

// Shared by both picture overloads of Setup and called at their end, so the window is switched on
// after its picture and texts are set. Without a loaded profile the name label keeps the text it
// had.
void UIConfirmationWindow_Structure::ShowTexts(std::string_view description, std::string_view name) {
    DescriptionText->Text = description;
    NameText->Text = name;
    if (PlayerProfile::LoadedProfile)
        ProfileNameText->Text = PlayerProfile::LoadedProfile->PlayerName;
    Self().SetActive(true);
}

void UIConfirmationWindow_Structure::Setup(std::string_view iconName, std::string_view description,
                                           std::string_view name) {
    SetSprite(Icon.Get(), iconName);
    ShowTexts(description, name);
}

void UIConfirmationWindow_Structure::Setup(std::string_view iconName, int width, int height,
                                           std::string_view description, std::string_view name,
                                           std::optional<float> xOffset, std::optional<float> yOffset) {
    // With the aspect kept, the picture could not take a width and height that differ from its own
    // proportions. The size is set after the sprite, so the caller's numbers are the ones that
    // stay.
    Icon->KeepAspect = false;
    SetSprite(Icon.Get(), iconName);
    Icon->Size = Vec2(static_cast<float>(width), static_cast<float>(height));
    Vec3 place = Icon->Self().LocalPosition();
    // A given value replaces the coordinate and is not added to it; an absent one leaves it alone.
    // With the icon at (10, 20), no xOffset and a yOffset of 35, it ends at (10, 35), and its
    // depth is unchanged.
    place.x = xOffset.value_or(place.x);
    place.y = yOffset.value_or(place.y);
    Icon->Self().SetLocalPosition(place);
    ShowTexts(description, name);
}

// Runs on opening and again through Refresh, which passes the window's own two fields back in, so
// the price stays the same and only the purse is read anew. It must therefore be repeatable and
// must not depend on being the first call.
void UIConfirmationWindow_Structure::Setup(const Currency& currency, int goods) {
    CurrencyCost = currency;
    GoodsCost = goods;
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    CurrencyLayout->ToggleTextFromCurrency(CurrencyCost, GoodsCost, true);
    if (inventory)
        PlayerLayout->PopulateText(inventory->PlayerCurrency, inventory->PlayerGoods, true, "");
    PlayerLayout->ToggleTextFromCurrency(CurrencyCost, GoodsCost, true);
    // Goods are not part of Currency, so they are counted separately: one currency value above
    // zero and 20 goods give 1 + 1 = 2, while the same price without goods gives 1.
    if (CurrencyBGAnimator)
        CurrencyBGAnimator->SetInt("NumCurrency", CurrencyCost.GetNumValuesAboveZero() + (GoodsCost > 0 ? 1 : 0));
    UpdateCostInfoText();
    UpdateNewCostAmount();
    FitCurrencyColumns({CurrencyLayout.Get(), PlayerLayout.Get(), ProdutLayout.Get(), EqualsLayout.Get(),
                        CurrencyLayoutTotal.Get(), TotalLayout.Get()});
    // Currency and goods must both suffice. ConfirmTransaction checks the same conditions again
    // before it takes anything, so a change to this rule belongs in both places.
    ConfirmButton->SetAvailable(inventory && inventory->HasEnoughCurrencyToPurchase(CurrencyCost) &&
                                inventory->HasEnoughGoods(GoodsCost));
}

void UIConfirmationWindow_Structure::UpdateCostInfoText() {
    // The price is written in red behind a minus sign, as the amount to come off the purse.
    ProdutLayout->PopulateText(CurrencyCost, GoodsCost, true, "- ", Color(1, 0, 0, 1));
    EqualsLayout->ToggleTextFromCurrency(CurrencyCost, GoodsCost, true);
}

void UIConfirmationWindow_Structure::UpdateNewCostAmount() {
    CurrencyLayoutTotal->ToggleTextFromCurrency(CurrencyCost, GoodsCost, true);
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    if (!inventory)
        return;
    // What would be left after paying: 50 goods against a cost of 20 show 30. Without an inventory
    // there is nothing to subtract from, and TotalLayout is left untouched.
    TotalLayout->PopulateText(inventory->PlayerCurrency - CurrencyCost, inventory->PlayerGoods - GoodsCost, true, "");
    TotalLayout->ToggleTextFromCurrency(CurrencyCost, GoodsCost, true);
}

// The window lives to the frame's end: a second press in that frame, by another pointer or a key, pays and builds
// nothing more. A price that the purse cannot meet is not taken.
void UIConfirmationWindow_Structure::ConfirmTransaction() {
    // The inventory is looked up at the moment of the press and not kept from Setup. A refusal
    // here leaves HasAnswered false, so the player can still cancel, or confirm once the purse has
    // grown.
    Inventory* inventory = PlayerProfile::LoadedInventory();
    if (HasAnswered || !inventory || !inventory->HasEnoughCurrencyToPurchase(CurrencyCost) ||
        !inventory->HasEnoughGoods(GoodsCost))
        return;
    // Set before the payment, so that a call coming back in while the price is taken or the action
    // runs finds the question answered.
    HasAnswered = true;
    PlayButtonPush();
    inventory->TakeCurreny(CurrencyCost);
    inventory->TakeGoods(GoodsCost);
    // The price is already gone when the action runs, so the action must not charge it again.
    // OpenOne still points to this window at this moment, which means that an action asking for
    // another window of this kind gets none.
    if (OnConfirm)
        OnConfirm();
    // The build menu is searched for among inactive objects too and then hidden, since the
    // purchase it led to is done.
    if (InGameHUD::Instance) {
        if (UIBuildStructureMenu* menu =
                InGameHUD::Instance->Self().GetInChildren<UIBuildStructureMenu>(Inactive::Include))
            menu->Self().SetActive(false);
        // What the purchase opened, such as the structure's own menu, has put the focus where it belongs (not yet
        // reachable while this window covers it); the first button of the HUD's tree would be that menu's reset.
        const Ref<SceneObject> focus = UiInput::Focused();
        // The focus moves to the HUD in three cases: nothing holds it, it lies within this window
        // and would go with it, or its holder is not active. In any other case it stays where it
        // is.
        if (!focus || focus->IsWithin(Self()) || !focus->IsActiveInScene())
            BrinkoStatics::EnableMenuNavigation(&InGameHUD::Instance->Self());
    }
    Destroy(Self());
}

void UIConfirmationWindow_Structure::CloseWindow() {
    // Shares its flag with ConfirmTransaction, so a cancel after a payment does nothing. Closing
    // takes no price and does not call OnConfirm; the caller gets no word of it.
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    Destroy(Self());
}

} // namespace skerrow
