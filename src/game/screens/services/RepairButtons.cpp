/*
 * Drives the harbour's repair buttons and the window of the free repair. The paid buttons mend
 * nothing themselves: they check for damage and pass their HealthWindowSettings on to a
 * confirmation window. The free repair goes from Heal, which is gated by Time and by the state of
 * the hull, to a window that starts the healing and then destroys itself. Meanwhile UpdateTimer,
 * run by the GameManager, counts Time down to 0 and so opens the gate again.
 */
#include "game/screens/services/RepairButtons.h"

#include "engine/animation/ClipMachine.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/data/SpriteIndex.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Texts.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/screens/HealthWindowSettings.h"
#include "game/screens/UIConfirmationWindow_Health.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

void ShowOfferLook(const HealthWindowSettings& offer, Sprite* gear, Sprite* icon) {
    if (gear)
        gear->Tint = offer.GearColor();
    if (icon)
        icon->Image = offer.IconName();
}

} // namespace

REFLECT(UIBuyHealthButton, Component, FIELDS(HealSettings, GearIcon, HealIcon, CostText, NameText, DescriptionText),
        OPERATIONS(GiveHealth));
REFLECT(UIOpenHarborHealMenu, Component, FIELDS(HealthConfig, HealButton, GearIcon, HealIcon),
        OPERATIONS(TryOpenHarborHealMenu));
REFLECT(UIFreeHeal, Component, FIELDS(Btn_FreeHeal, TimerHolder, TimerText), OPERATIONS(Heal, GiveHealth));
REFLECT(UIConfirmationWindow_FreeHeal, Component, FIELDS(animator),
        OPERATIONS(HideWindow, PlayRepairSFX, PlayPurchaseSFX));

// An offer of the services.

void UIBuyHealthButton::OnCreate() {
    ButtonComponent = Self().Get<Button>();
    if (ButtonComponent)
        ButtonComponent->Clicked.Set(this, &UIBuyHealthButton::GiveHealth);
}

void UIBuyHealthButton::OnEnable() {
    // The exchange sets the flag and returns its old value, so only the first showing fills the
    // button. The flag is set even when there is no offer yet; an offer assigned later needs a
    // direct call to UpdateButton.
    if (!std::exchange(IsFilled, true))
        UpdateButton();
}

// Once there is an offer, the three labels must be assigned, as they are written without a test;
// only the two sprites may be missing.
void UIBuyHealthButton::UpdateButton() {
    if (!HealSettings)
        return;
    const std::string price =
        BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::GOLD, std::to_string(HealSettings->Cost()), false);
    // SLIGHT and STANDARD name the amount, so 50 reads "50 Damage" on the second line. FULL has no
    // figure to give, and its price ends in " or ".
    switch (HealSettings->RepairType()) {
    case E_REPAIR_TYPE::SLIGHT:
    case E_REPAIR_TYPE::STANDARD:
        CostText->Text = price;
        DescriptionText->Text = fmt::format("Repairs\n{} Damage", HealSettings->GetHealAmount());
        break;
    case E_REPAIR_TYPE::FULL:
        CostText->Text = price + " or ";
        DescriptionText->Text = "Repairs\nALL Damage";
        break;
    default: break;
    }
    NameText->Text = HealSettings->Name();
    ShowOfferLook(*HealSettings, GearIcon, HealIcon);
}

void UIBuyHealthButton::GiveHealth() {
    PlayButtonPush();
    if (!HealSettings)
        return;
    // A sound hull, or no ship afloat at all, would take the gold and mend nothing.
    if (UIConfirmationWindow_Health::IsPlayerDamaged())
        UIConfirmationWindow_Health_Menu::OpenWindow(*HealSettings);
    else
        UIModalWindow::OpenWindow("Your ship is at full health!", false, true);
}

// The harbour's fleet repair.

void UIOpenHarborHealMenu::OnCreate() {
    if (HealButton)
        HealButton->Clicked.Set(this, &UIOpenHarborHealMenu::TryOpenHarborHealMenu);
    if (HealthConfig)
        ShowOfferLook(*HealthConfig, GearIcon, HealIcon);
}

// One damaged companion is enough, even when the player's own ship is whole. The companions are
// looked up only if the player's ship is undamaged.
bool UIOpenHarborHealMenu::CanOpenHealMenu() {
    return UIConfirmationWindow_Health::IsPlayerDamaged() ||
           !UIConfirmationWindow_Health::DamagedFriendlyShips().empty();
}

void UIOpenHarborHealMenu::TryOpenHarborHealMenu() {
    PlayButtonPush();
    if (CanOpenHealMenu()) {
        // Kept as a test of its own: joined to the condition above, a missing HealthConfig would
        // send a damaged fleet to the message about full health.
        if (HealthConfig)
            UIConfirmationWindow_Health_Harbor::OpenWindow(*HealthConfig);
    } else {
        UIModalWindow::OpenWindow("You and companions are at full health!", false, true);
    }
}

// The free repair.

void UIFreeHeal::OnCreate() {
    if (Btn_FreeHeal)
        Btn_FreeHeal->Clicked.Set(this, &UIFreeHeal::Heal);
}

// The countdown can run on or finish while the button is hidden, so the timer's visibility is
// taken from Time at each showing.
void UIFreeHeal::OnEnable() {
    if (TimerHolder)
        TimerHolder->Self().SetActive(Time > 0);
}

void UIFreeHeal::Heal() {
    PlayButtonPush();
    if (Time > 0)
        return;
    // The hour's free repair is kept for a hull that needs it.
    if (!UIConfirmationWindow_Health::IsPlayerDamaged()) {
        UIModalWindow::OpenWindow("Your ship is at full health!", false, true);
        return;
    }
    // Set only after both refusals, so a press that is turned away costs nothing. It also comes
    // before ShowTime, which then starts the label at the full 3600 seconds.
    Time = Cooldown;
    UIConfirmationWindow_FreeHeal::OpenWindow();
    // Two routines working on the same Time would take off two seconds for each one that passes.
    TimerRoutine.Stop();
    ShowTime();
    if (TimerHolder)
        TimerHolder->Self().SetActive(true);
    if (const Ref<GameManager> manager = GameManager::Instance())
        TimerRoutine = manager->StartRoutine(UpdateTimer());
}

void UIFreeHeal::GiveHealth() {
    PlayButtonPush();
    UIConfirmationWindow_FreeHeal::OpenWindow();
}

Routine UIFreeHeal::UpdateTimer() {
    // Waits one second per step, so 3600 steps make the hour and the loop ends with Time at 0. The
    // count goes on while the holder is hidden, but the text is not written then; a holder shown
    // again gets its text at the next step.
    while (Time >= 1) {
        co_await Seconds(WaitTime);
        --Time;
        if (TimerHolder && TimerHolder->Self().IsActiveInScene())
            ShowTime();
    }
    if (TimerHolder)
        TimerHolder->Self().SetActive(false);
}

void UIFreeHeal::ShowTime() {
    if (TimerText)
        TimerText->Text = BrinkoStatics::ConvertTimeSpanFormatted(Time);
}

// Its window.

Ref<UIConfirmationWindow_FreeHeal> UIConfirmationWindow_FreeHeal::OpenWindow() {
    return BrinkoStatics::GetMenu<UIConfirmationWindow_FreeHeal>("Screen_Free Repair Window");
}

void UIConfirmationWindow_FreeHeal::OnCreate() {
    StartRoutine(Animate());
}

Routine UIConfirmationWindow_FreeHeal::Animate() {
    if (animator)
        animator->SetTrigger("slight");
    co_await EndOfFrame();
    const Ref<Ship> player = GameManager::GetPlayer();
    // Healing is started on the GameManager because this window destroys itself at the end of the
    // routine, and the repair should not hang on it. The amount is the ship's whole MaxHealth,
    // enough from any level of damage.
    if (player && GameManager::Instance())
        GameManager::Instance()->StartRoutine(player->GiveHealthOverTime_Lerped(player->MaxHealth(), 6, false));
    // The length is read after the trigger and the frame's end, so it is that of the state the
    // animator is in by then. Without an animator the wait is 0 and the window closes at once.
    co_await Seconds(animator ? animator->StateLength() : 0);
    HideWindow();
}

void UIConfirmationWindow_FreeHeal::HideWindow() {
    Destroy(Self());
}

void UIConfirmationWindow_FreeHeal::PlayRepairSFX() {
    PlayDedicatedSound(E_DEDICATED_GAME_SFX::SLIGHT_REPAIR);
}

} // namespace skerrow
