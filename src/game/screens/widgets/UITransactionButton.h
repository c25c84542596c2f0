#pragma once

#include "engine/scene/Component.h"
#include "game/profile/Currency.h"

namespace skerrow {

class Button;
class HitBox;
class Label;
class ParticleEmitter;
class Sprite;
enum class ButtonState : int;

/// A buy button that follows the purse while it shows: it can be pressed while the player can pay, and otherwise
/// says what is short.
class UITransactionButton : public Component {
    REFLECTED(UITransactionButton);

public:
    static constexpr std::string_view NeedMoreGold = "Need More\nGold";
    static constexpr std::string_view NeedMoreGems = "Need More\nGems";

    Ref<Button> ButtonComponent;
    /// Turn blue while the price can be paid, and red while it cannot.
    std::vector<Ref<Sprite>> GlowSprites;
    Ref<Label> TextComponent;
    /// The label's own text, taken the first time the button is updated.
    std::string OriginalText;
    /// The price it was last updated with.
    Currency Cost;

    void UpdateButton(const Currency& cost);
    void UpdateButton() { UpdateButton(Cost); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool available, std::string_view text, Color glow);
};

/// The sell and purchase buttons of the inventory, and the ship menu's: on, with a sparkle, or greyed and deaf.
class UIInventoryTransactionButton : public Component {
    REFLECTED(UIInventoryTransactionButton);

public:
    Color ActiveColor{1, 1, 1, 1};
    Color InactiveColor{0.5f, 0.5f, 0.5f, 1};
    /// May be missing.
    Ref<ParticleEmitter> ParticleSystemComponent;
    Ref<Label> BtnText;
    Ref<skerrow::Sprite> BtnSprite;
    Ref<HitBox> Col2D;
    Ref<skerrow::Button> Button;

    void Activate();
    void Deactivate();
    /// Starting it again while it plays does not restart it.
    void SetParticleState(bool state);
    void SetTextColor(Color color);
    void SetButtonState(ButtonState state);
    void SetColliderState(bool active);
    void SetText(std::string_view text);
    void SetAlpha(float alpha);

protected:
    void OnCreate() override;
};

/// A buy button whose state the screen decides: on, with its tick and glow, or off.
class UIBuyCurrencyTransactionButton : public Component {
    REFLECTED(UIBuyCurrencyTransactionButton);

public:
    Ref<SceneObject> CheckMark;
    Ref<SceneObject> GlowHolder;
    Color ActiveColor{1, 1, 1, 1};
    Color InactiveColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Button> ButtonComp;
    Ref<Label> ButtonText;

    void SetButtonState(bool state);
    void SetText(const std::string& text);

protected:
    void OnCreate() override;
};

} // namespace skerrow
