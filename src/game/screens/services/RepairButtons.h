#pragma once

#include "engine/scene/Component.h"

// The buttons that open the repair windows, and the free repair.
namespace skerrow {

class Button;
class ClipMachine;
class HealthWindowSettings;
class Label;
class Sprite;

/// One repair offer of the harbour's services, which opens the repair window for it.
class UIBuyHealthButton : public Component {
    REFLECTED(UIBuyHealthButton);

public:
    /// Fills the button from its offer, once, when it is first shown: the figure is the player's level at that time.
    void UpdateButton();
    void GiveHealth();

    Ref<HealthWindowSettings> HealSettings;
    Ref<Sprite> GearIcon, HealIcon;
    Ref<Label> CostText, NameText, DescriptionText;
    Ref<Button> ButtonComponent;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    bool IsFilled = false;
};

/// The harbour's repair of the ship and its companions, which opens only when someone needs it.
class UIOpenHarborHealMenu : public Component {
    REFLECTED(UIOpenHarborHealMenu);

public:
    static bool CanOpenHealMenu();
    void TryOpenHarborHealMenu();

    Ref<HealthWindowSettings> HealthConfig;
    Ref<Button> HealButton;
    Ref<Sprite> GearIcon, HealIcon;

protected:
    void OnCreate() override;
};

/// A full repair for nothing, once an hour of play. The countdown is the button's own and is not saved, so it starts
/// afresh with the scene; it runs on the game manager, so it goes on while the button is hidden.
class UIFreeHeal : public Component {
    REFLECTED(UIFreeHeal);

public:
    static constexpr int Cooldown = 3600;
    static constexpr float WaitTime = 1;

    void Heal();
    /// The window without the countdown.
    void GiveHealth();
    Routine UpdateTimer();

    Ref<Button> Btn_FreeHeal;
    Ref<Sprite> TimerHolder;
    Ref<Label> TimerText;
    RoutineHandle TimerRoutine;
    /// Seconds until the next free repair; 0 while one is to be had.
    int Time = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowTime();
};

/// Mends the ship fully while its animation plays, then closes itself. It asks nothing and takes nothing.
class UIConfirmationWindow_FreeHeal : public Component {
    REFLECTED(UIConfirmationWindow_FreeHeal);

public:
    static Ref<UIConfirmationWindow_FreeHeal> OpenWindow();
    void HideWindow();
    void PlayRepairSFX();
    void PlayPurchaseSFX() {}

    Ref<ClipMachine> animator;

protected:
    void OnCreate() override;

private:
    Routine Animate();
};

} // namespace skerrow
