/*
 * Asks the player to confirm a payment in gold, then takes it and tells the caller. OpenWindow
 * spawns a copy of the template, fills it through Setup and keeps it in the static Window, which
 * its next call checks. The bill is worked out again when the currency changes. Confirming and
 * closing both end in the window's destruction, and HasAnswered lets just the first of them
 * through.
 */
#include "game/screens/UIConfirmationWindow_Cartographer.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/structures/UIBuildStructureMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
REFLECT(UIConfirmationWindow_Cartographer, Component,
        FIELDS(Icon, NameText, DescriptionText, ProfileNameText, ProfileGoldText, GoldCostText, FinalGoldText,
               ConfirmButton, CancelButton, GoldCost),
        OPERATIONS(ConfirmTransaction, CloseWindow));

void UIConfirmationWindow_Cartographer::OpenWindow(int cost, const Artwork& icon, std::string_view description,
                                                   std::string_view name, Callback<> onConfirm) {
    if (ModalWindows::IsOpen(Window.Get()))
        return;
    // A template that fails to load ends the call quietly: nothing opens and onConfirm never runs.
    const auto* original =
        Resources::Load<UIConfirmationWindow_Cartographer>("UI/Screens/Screen_Transaction_Cartographer");
    if (!original)
        return;
    UIConfirmationWindow_Cartographer& window = SpawnCopy(*original);
    window.Setup(cost, icon, description, name);
    window.OnConfirm = std::move(onConfirm);
    Window = &window;
    BrinkoStatics::EnableMenuNavigation(&window.Self());
}

void UIConfirmationWindow_Cartographer::OnCreate() {
    ConfirmButton->Clicked.Set(this, &UIConfirmationWindow_Cartographer::ConfirmTransaction);
    CancelButton->Clicked.Set(this, &UIConfirmationWindow_Cartographer::CloseWindow);
    // GoldCost still holds the price from the last Setup, so only the balance and the confirm
    // button follow the change.
    Inventory::OnCurrencyUpdated.Add(this, [this] { Setup(GoldCost); });
}

void UIConfirmationWindow_Cartographer::Setup(int cost, const Artwork& icon, std::string_view description,
                                              std::string_view name) {
    if (Icon)
        Icon->Image = icon;
    NameGoldOffer(name, description, *NameText, *DescriptionText, *ProfileNameText);
    Setup(cost);
    Self().SetActive(true);
}

void UIConfirmationWindow_Cartographer::Setup(int cost) {
    GoldCost = cost;
    const int left = ShowGoldBill(cost, *GoldCostText, *ProfileGoldText, *FinalGoldText);
    // A bill that leaves exactly 0 can still be paid; only a negative remainder disables the
    // button.
    ConfirmButton->SetAvailable(left >= 0);
}

void UIConfirmationWindow_Cartographer::ConfirmTransaction() {
    // The exchange returns the old flag while setting it, so a second click can't take the gold
    // again.
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->TakeCurreny(Currency{.Gold = GoldCost});
    if (OnConfirm)
        OnConfirm();
    if (InGameHUD::Instance) {
        if (UIBuildStructureMenu* menu =
                InGameHUD::Instance->Self().GetInChildren<UIBuildStructureMenu>(Inactive::Include))
            menu->Self().SetActive(false);
        ModalWindows::ReturnNavigation();
    }
    Destroy(Self());
}

void UIConfirmationWindow_Cartographer::CloseWindow() {
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    Destroy(Self());
}

} // namespace skerrow
