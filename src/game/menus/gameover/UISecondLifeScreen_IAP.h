#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/profile/Currency.h"

namespace skerrow {

class Button;
class Arrangement;
class Label;
class Sprite;
class UIConfirmationWindow;

/// Offers a second life for a price that grows with each offer in a run.
class UISecondLifeScreen_IAP : public Component {
    REFLECTED(UISecondLifeScreen_IAP);

public:
    /// Prices and shows this offer from InitialCost and the offers of this run so far, this one included: the same
    /// count gives the same price however often the screen is told.
    void SetNumDeaths(int numDeaths);
    const Currency& Price() const { return Cost; }
    void TryPurchaseSecondLife();
    void CloseMenu();

    AudioClip IntroSfx;
    Ref<Button> CancelButton;
    Ref<Button> PurchaseButton_Currency;
    Ref<Sprite> Icon;
    Ref<Arrangement> Grid;
    Ref<Label> GoldText, EmeraldText, SapphireText, RubyText, DiamondText;
    /// The base price; negative amounts hold a currency back until later offers.
    Currency InitialCost{.Gold = 300, .Emerald = 0, .Sapphire = -2, .Ruby = -4, .Diamond = 0};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Purchase();

    Ref<UIConfirmationWindow> Confirmation;
    Currency Cost;
    bool HasAnswered = false;
};

} // namespace skerrow
