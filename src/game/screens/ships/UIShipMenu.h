#pragma once

#include "engine/scene/Component.h"
#include "game/profile/Currency.h"

namespace skerrow {

class Button;
class Label;
class Panel;
class Ship;
class ShipCard;
class Sprite;
class UIBrinkoCenterOnChild;
class UICenterOnChild;
class UIControllerScroll;
class UIShipFrame;
class UIInventoryTransactionButton;
class UIShipInspection;

/// The harbour's ship page: every ship of the game as a card, in one column per band of levels. The button below the
/// carousel sails the centred ship at once, when the player has it and is of its level, or else opens its inspection.
class UIShipMenu : public Component {
    REFLECTED(UIShipMenu);

public:
    /// How the glow and smoke behind the button are tinted.
    struct TransactionStateInfo {
        RECORD(TransactionStateInfo);

        Color GlowColor{1, 1, 1, 1};
        Color SmokeColor{1, 1, 1, 1};
    };

    static constexpr float ScrollSettleDelay = 0.2f;
    static constexpr float FocusSpringFactor = 2;
    static constexpr float FocusSpringTime = 1;

    Ref<SceneObject> Screen_ShipCards;
    Ref<UIShipInspection> Screen_ShipInspection;
    Ref<Sprite> CurrentShipSprite;
    Ref<UIInventoryTransactionButton> TransactionButton;
    Ref<Sprite> GlowSprite, SmokeSprite;
    TransactionStateInfo CurrentShipColor, CanPurchaseColor, CannotPurchaseColor;
    Ref<UICenterOnChild> HorCenterOnChild;
    Ref<Sprite> FrameHeaderSprite;
    Ref<Label> FrameHeaderText, FrameInfoText;
    Ref<Sprite> FrameSprite;
    /// One per column, in the order of the columns; each holds the cards of one band of levels.
    std::vector<Ref<UIBrinkoCenterOnChild>> VerCenterOnChilds;
    /// What each column's cards are copied from.
    Ref<ShipCard> CardTemplate;
    Ref<skerrow::Panel> Panel;
    Ref<ShipCard> CenteredCard;
    Ref<UIShipFrame> CenteredFrame;

    void Activate(bool unused = false);
    void Deactivate();
    void OnScrollHorizontal(int step);
    void OnScrollVertical(int step);
    void UpdateMenu();
    void OnHorizontalCentered(SceneObject& centered);
    void ChangeShipFrame();
    void DisplayTransactionButtonInfo();
    void TransactionPushCallback();
    void OpenInspectionMenu(int index);
    void FocusOnFirstCard();
    void ResetDragStrength();
    bool AllCentered() const;

    static bool OwnsShip(const Ship* ship);
    static bool CanPurchaseShipAtLevel(int level);
    static bool HasEnoughGoldToPurchase(Currency cost);
    static bool HasEnoughCurrencyToPurchase(Currency cost);
    static void SetSpriteColor(Sprite* sprite, Color color, bool active);
    void SetTransactionButtonState(bool active);

    /// Every card, in the order of their indices.
    std::vector<Ref<ShipCard>> Cards() const;
    bool IsShowingCards() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void DealCards();
    void ShowCards();
    /// The page opens on the column of the ship the player sails, centred on her; every other column opens on its
    /// first ship, the cheapest, where a captain climbing the band starts.
    void CenterOnCurrentShip();
    void ShowButtonState(std::string_view text, const TransactionStateInfo& colours, bool showEffects, float alpha,
                         bool isCurrentShip);
    void SelectShip(const Ship& ship);

    void DisplayCentredShip();

    Ref<UIControllerScroll> ControllerScroll;
    bool IsRefreshing = false;
};

} // namespace skerrow
