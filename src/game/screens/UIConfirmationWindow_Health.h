#pragma once

#include "engine/scene/Component.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/Currency.h"

namespace skerrow {

class Button;
class ClipMachine;
class HealthWindowSettings;
class IBrinkoAI;
class Inventory;
class Label;
class PlayerProfile;
class Sprite;

/// A window that offers to mend the player's ship, and for some offers the fleet, for gold or for a rewarded ad. The
/// window takes the gold itself; the healing runs on the game manager, so it goes on after the window has closed.
class UIConfirmationWindow_Health : public Component {
    REFLECTED(UIConfirmationWindow_Health);

public:
    /// The friendly ships of the fight that are below full health.
    static std::vector<Ref<IBrinkoAI>> DamagedFriendlyShips();
    /// Whether the player's ship is at sea and below full health.
    static bool IsPlayerDamaged();

    void ConfirmChoice();
    void CancelChoice();
    void WatchAd();
    /// Takes the price and starts the healing.
    void OnHealthRewarded();
    void OnHealthRewardedFromAdCallback();
    void ShowWindow();
    void HideWindow();
    void PlayRepairSFX();
    void PlayPurchaseSFX() {}

    /// Worked out anew at each call.
    virtual Currency GetCost() const;
    virtual void PopulateTextValues(HealthWindowSettings& settings);

    Ref<PlayerProfile> CurrentProfile() const;
    Inventory* PlayerInventory() const;

    Ref<Label> HealthNameText, PlayerNameText, PlayerGoldText, HealthCostText, TotalText, CostHeaderText;
    Ref<Sprite> GearIcon, HealIcon;
    Ref<Button> Btn_Cancel, Btn_Confirm, Btn_WatchAd;
    Ref<ClipMachine> AdAnimator;
    Ref<HealthWindowSettings> HealthConfig;
    ConfirmationWindowResult OnWindowConfirmResult, OnWindowCancelResult, OnHideWindow;

protected:
    /// Fills a new window from the offer and gives it the focus; empty when the template was missing.
    template <class T>
    static Ref<T> Open(Ref<T> window, HealthWindowSettings& settings) {
        if (window)
            window->Fill(settings);
        return window;
    }
    void Fill(HealthWindowSettings& settings);

    virtual Routine GiveHealthRoutine() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StartHealing();
    Routine CloseAfterRepair();

    /// Set by the first answer, so that a second click, or one during the closing animation, does nothing.
    bool HasAnswered = false;
};

/// The repair offered at sea by a repair ship, and the fleet repairs of the fishing village.
class UIConfirmationWindow_Health_Game : public UIConfirmationWindow_Health {
    REFLECTED(UIConfirmationWindow_Health_Game);

public:
    static constexpr float FleetTitleCurve = 37.13f;
    static constexpr float FleetTitleOffset = 9.1f;

    /// Hides the ad for a fleet offer.
    static Ref<UIConfirmationWindow_Health_Game> OpenWindow(HealthWindowSettings& settings);

    void PopulateTextValues(HealthWindowSettings& settings) override;

    Ref<Label> TitleText;

protected:
    Routine GiveHealthRoutine() override;
};

/// The harbour's repair of the whole fleet, priced by how many ships need it.
class UIConfirmationWindow_Health_Harbor : public UIConfirmationWindow_Health {
    REFLECTED(UIConfirmationWindow_Health_Harbor);

public:
    static Ref<UIConfirmationWindow_Health_Harbor> OpenWindow(HealthWindowSettings& settings);

    Currency GetCost() const override;
    void PopulateTextValues(HealthWindowSettings& settings) override;

    int ShipRepairCost = 200;
    int AIRepairCost = 100;

protected:
    Routine GiveHealthRoutine() override;
};

/// A repair of the player's ship bought in the harbour's services.
class UIConfirmationWindow_Health_Menu : public UIConfirmationWindow_Health {
    REFLECTED(UIConfirmationWindow_Health_Menu);

public:
    static Ref<UIConfirmationWindow_Health_Menu> OpenWindow(HealthWindowSettings& settings);

    void PopulateTextValues(HealthWindowSettings& settings) override;
    /// What the offer would mend now, never beyond the ship's maximum.
    int HealAmountFor(int health, int maxHealth, int initialHealth) const;

protected:
    Routine GiveHealthRoutine() override;
};

} // namespace skerrow
