// The three repair windows: at sea, the harbour's fleet repair, and the services' repairs.
#include "engine/animation/ClipMachine.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Texts.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/screens/HealthWindowSettings.h"
#include "game/screens/UIConfirmationWindow_Health.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

/// Each layout state of the windows' animators waits for one of these.
constexpr std::string_view WithAdLayout = "with ad", NoAdLayout = "no ad";

/// The player's ship, mended in the usual six steps, without floating numbers.
Routine HealPlayerOverTime(int amount) {
    // Without a player ship the routine ends at once, and a caller that awaits it simply goes on.
    if (const Ref<Ship> player = GameManager::GetPlayer())
        co_await player->GiveHealthOverTime_Lerped(amount, 6, false);
}

void HealFriendsAtOnce(int amount) {
    // The list is built afresh at this call, so only ships damaged now are mended, each by the
    // same amount.
    for (const Ref<IBrinkoAI>& friendly : UIConfirmationWindow_Health::DamagedFriendlyShips())
        if (friendly)
            friendly->GiveHealth(amount);
}

void SetLayout(const UIConfirmationWindow_Health& window, std::string_view layout) {
    if (window.AdAnimator)
        window.AdAnimator->SetTrigger(layout);
}

} // namespace

REFLECT(UIConfirmationWindow_Health_Game, UIConfirmationWindow_Health, FIELDS(TitleText));
REFLECT(UIConfirmationWindow_Health_Harbor, UIConfirmationWindow_Health, FIELDS(ShipRepairCost, AIRepairCost));
REFLECT(UIConfirmationWindow_Health_Menu, UIConfirmationWindow_Health);

// At sea.

Ref<UIConfirmationWindow_Health_Game> UIConfirmationWindow_Health_Game::OpenWindow(HealthWindowSettings& settings) {
    // Open fills the window before the ad button is dealt with, and hands back an empty reference
    // when there is no window.
    const auto window =
        Open(BrinkoStatics::GetMenu<UIConfirmationWindow_Health_Game>("Screen_Health_Window_Game"), settings);
    if (window && window->Btn_WatchAd && settings.FleetHeal())
        window->Btn_WatchAd->Self().SetActive(false);
    return window;
}

void UIConfirmationWindow_Health_Game::PopulateTextValues(HealthWindowSettings& settings) {
    // The base must run first: it stores the offer and writes the offer's name into
    // HealthNameText, which the next line replaces with the amount healed.
    UIConfirmationWindow_Health::PopulateTextValues(settings);
    HealthNameText->Text = fmt::format("Repairs {} Damage", settings.GetHealAmount());
    if (settings.FleetHeal() && TitleText) {
        if (BrinkoWarpText* warp = TitleText->Self().Get<BrinkoWarpText>()) {
            // Working on a copy of the label's own curve keeps its other settings and changes only
            // the multiplier and the height offset.
            CurveProperties curve = warp->CurveConfig;
            curve.Multiplier = FleetTitleCurve;
            curve.HeightOffset = FleetTitleOffset;
            warp->SetText("Fleet Repair", curve);
        } else {
            TitleText->Text = "Fleet Repair";
        }
    }
    SetLayout(*this, WithAdLayout);
}

Routine UIConfirmationWindow_Health_Game::GiveHealthRoutine() {
    // Both values are read before the first wait, because the window and its HealthConfig may be
    // gone by the time the player's ship is mended.
    const int amount = HealthConfig->GetHealAmount();
    const bool fleet = HealthConfig->FleetHeal();
    co_await HealPlayerOverTime(amount);
    // The friends come after the last of the player's steps, and those damaged by then are the
    // ones mended.
    if (fleet)
        HealFriendsAtOnce(amount);
}

// In the harbour.

Ref<UIConfirmationWindow_Health_Harbor> UIConfirmationWindow_Health_Harbor::OpenWindow(HealthWindowSettings& settings) {
    return Open(BrinkoStatics::GetMenu<UIConfirmationWindow_Health_Harbor>("Screen_Health_Window_Harbor"), settings);
}

Currency UIConfirmationWindow_Health_Harbor::GetCost() const {
    // With the default prices, a damaged player ship and three damaged friends cost 200 + 3 * 100
    // = 500; an undamaged fleet costs 0.
    const int ships = IsPlayerDamaged() ? ShipRepairCost : 0;
    const int friends = AIRepairCost * static_cast<int>(DamagedFriendlyShips().size());
    return Currency{.Gold = ships + friends};
}

void UIConfirmationWindow_Health_Harbor::PopulateTextValues(HealthWindowSettings& settings) {
    // The base fills in the total through this class's GetCost; the text below names only the
    // price per ship.
    UIConfirmationWindow_Health::PopulateTextValues(settings);
    HealthNameText->Text =
        fmt::format("Repair your ship for {} and {} for each other ship",
                    BrinkoStatics::GetCurrencyIcon(E_CURRENCY_TYPE::GOLD, std::to_string(ShipRepairCost), false),
                    BrinkoStatics::GetCurrencyIcon(E_CURRENCY_TYPE::GOLD, std::to_string(AIRepairCost), false));
    SetLayout(*this, WithAdLayout);
}

Routine UIConfirmationWindow_Health_Harbor::GiveHealthRoutine() {
    const int amount = HealthConfig->GetHealAmount();
    // Here the friends are mended first, in one go, and the player's ship follows over time.
    HealFriendsAtOnce(amount);
    if (IsPlayerDamaged())
        co_await HealPlayerOverTime(amount);
    else
        co_await NextFrame();
}

// In the services.

Ref<UIConfirmationWindow_Health_Menu> UIConfirmationWindow_Health_Menu::OpenWindow(HealthWindowSettings& settings) {
    return Open(BrinkoStatics::GetMenu<UIConfirmationWindow_Health_Menu>("Screen_Health_Window_Menus"), settings);
}

void UIConfirmationWindow_Health_Menu::PopulateTextValues(HealthWindowSettings& settings) {
    UIConfirmationWindow_Health::PopulateTextValues(settings);
    // Other repair types set no layout trigger.
    switch (settings.RepairType()) {
    case E_REPAIR_TYPE::SLIGHT:
    case E_REPAIR_TYPE::STANDARD: SetLayout(*this, NoAdLayout); break;
    case E_REPAIR_TYPE::FULL: SetLayout(*this, WithAdLayout); break;
    default: break;
    }
}

int UIConfirmationWindow_Health_Menu::HealAmountFor(int health, int maxHealth, int initialHealth) const {
    int amount = 0;
    switch (HealthConfig->RepairType()) {
    case E_REPAIR_TYPE::SLIGHT:
    case E_REPAIR_TYPE::STANDARD: amount = HealthConfig->GetHealAmount(); break;
    // A full repair starts from the ship's initial health, and the cap below trims it.
    case E_REPAIR_TYPE::FULL: amount = initialHealth; break;
    default: break;
    }
    // The result is capped at the maximum: health 70 of 100 with an amount of 50 gives 120, so 30
    // is returned; health 20 gives 70, so the whole 50 is.
    return amount + health >= maxHealth ? maxHealth - health : amount;
}

Routine UIConfirmationWindow_Health_Menu::GiveHealthRoutine() {
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!player)
        co_return;
    // The ship's health is read when the healing starts, not when the window was filled.
    co_await HealPlayerOverTime(HealAmountFor(player->Health(), player->MaxHealth(), player->InitialHealth));
}

} // namespace skerrow
