#pragma once

#include "engine/scene/Component.h"
#include "game/hud/CurveProperties.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/Currency.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class BrinkoWarpText;
class Button;
class ClipMachine;
class Inventory;
class Label;
class PlayerProfile;
class UICurrencyLayout;
class Widget;

/// Shows a ship, or a mercenary, over the player's purse before it is bought. The caller's OnConfirm handler pays;
/// a ship the player cannot afford cannot be confirmed.
class UIConfirmationWindow_Ship : public Component {
    REFLECTED(UIConfirmationWindow_Ship);

public:
    static Ref<UIConfirmationWindow_Ship> OpenWindow(std::string_view info, const CurveProperties& curveConfig,
                                                     const SceneObject* shipMesh, Currency cost,
                                                     E_DEDICATED_GAME_SFX purchaseSound);

    void PopulateTextValues(std::string_view info, const CurveProperties& curveConfig, Currency curr);
    void PopulatePlayerCurrency();
    void UpdateCostInfoText();
    void UpdateNewGoldAmtText();
    virtual void ConfirmChoice();
    virtual void CancelChoice();
    void HideWindow();
    void ShowWindow();

    Ref<PlayerProfile> CurrentProfile() const;
    Inventory* PlayerInventory() const;

    Ref<SceneObject> ShipSpawnTransform;
    /// The frame that the ship is shown in, within which her model is kept.
    Ref<Widget> ShipFrame;
    Ref<BrinkoWarpText> ShipNameText;
    Ref<Label> PlayerNameText;
    Ref<UICurrencyLayout> CurrencyLayout, PlayerLayout, ItemLayout, ItemEqualsLayout, CurrencyLayoutTotal, TotalLayout;
    Ref<ClipMachine> CurrencyBGAnimator;
    Ref<Button> Btn_Cancel, Btn_Confirm;
    Currency DisplayCurrency;
    E_DEDICATED_GAME_SFX PurchaseSound = E_DEDICATED_GAME_SFX::NONE;
    ConfirmationWindowResult OnConfirm, OnCancel;

protected:
    void OnCreate() override;

private:
    void PlaceShipCopy(const SceneObject& shipMesh);

    /// Set by the first answer, so that a second click in the same frame pays nothing more.
    bool HasAnswered = false;
};

} // namespace skerrow
