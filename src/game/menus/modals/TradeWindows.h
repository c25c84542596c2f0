/*
 * Declares two windows that ask before a purchase, one for a price in currencies and goods, one
 * for a price in dabloons. Both are opened through a static OpenWindow, which builds a copy, fills
 * it and connects the caller's callbacks. Each copy takes one answer and is then destroyed, so a
 * new question needs a new window.
 */
#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/images/Atlas.h"
#include "game/profile/Currency.h"
#include "game/services/audio/SoundIds.h"

// The windows before a forging at the anvil and a dabloon upgrade.
namespace skerrow {

class Button;
class ClipMachine;
class Inventory;
class Label;
class Picture;
class PlayerProfile;
class Sprite;
class UICurrencyLayout_WithGoods;

/// A forging at the anvil: a price in currencies and goods, which the caller's confirm takes.
class UIConfirmationWindow_Crafting : public Component {
    REFLECTED(UIConfirmationWindow_Crafting);

public:
    static void OpenWindow(std::string_view productName, const Sprite& sprite, Currency cost, int goodsCost,
                           Callback<> onConfirm, Callback<> onCancel);
    void PopulateTextValues(std::string_view productName, Currency curr, int goods);
    void PopulatePlayerCurrency();
    void UpdateCostInfoText();
    void UpdateNewCostText();
    void ConfirmChoice();
    void CancelChoice();
    void HideWindow();
    // Closes at once, with no delay of its own.
    void DelayedHideWindow() { HideWindow(); }
    void ShowWindow();

    Ref<PlayerProfile> CurrentProfile() const;
    Inventory* PlayerInventory() const;

    Ref<skerrow::Sprite> Icon;
    Ref<Label> ProductNameText, PlayerNameText;
    Ref<UICurrencyLayout_WithGoods> CurrencyLayout, PlayerLayout, ProdutLayout, EqualsLayout, CurrencyLayoutTotal,
        TotalLayout;
    Ref<ClipMachine> CurrencyBGAnimator;
    Ref<Button> Btn_Cancel, Btn_Confirm;
    // The price, not the player's holdings. PopulateTextValues sets it together with GoodsCost
    // before the other fill methods read them.
    Currency DisplayCurrency;
    int GoodsCost = 0;
    E_DEDICATED_GAME_SFX PurchaseSound = E_DEDICATED_GAME_SFX::NONE;

private:
    // Turns true at the first answer and is never reset, which is why a window serves for one
    // purchase only.
    bool HasAnswered = false;
};

/// A dabloon upgrade: the caller's confirm pays at once, then the window celebrates for six seconds.
class UIConfirmationWindow_Dabloon : public Component {
    REFLECTED(UIConfirmationWindow_Dabloon);

public:
    static Ref<UIConfirmationWindow_Dabloon> OpenWindow(std::string_view productName, std::string_view spriteName,
                                                        int dabloonCost, Callback<> onConfirm, Callback<> onCancel);
    void PopulateTextValues(std::string_view productName, int dabloonCost);
    void ConfirmChoice();
    void CancelChoice();
    // Started by ConfirmChoice; it closes the window itself when it is done.
    Routine RewardEffects();
    void HideWindow();
    void DelayedHideWindow() { HideWindow(); }
    void ShowWindow();

    Ref<PlayerProfile> CurrentProfile() const;
    Inventory* PlayerInventory() const;

    Ref<skerrow::Sprite> Icon;
    Ref<Label> ProductNameText, PlayerDabloonsText, ProductCostText, CurrencyFinalText;
    Ref<Button> Btn_Cancel, Btn_Confirm;
    Ref<SceneObject> RewardSparkleObject;
    E_DEDICATED_GAME_SFX PurchaseSound = E_DEDICATED_GAME_SFX::LEVEL_UP;
    // Runs after the celebration, just before the window closes, and not after a cancel. It may
    // stay empty.
    Callback<> OnPostConfirm;

private:
    bool HasAnswered = false;
};

} // namespace skerrow
