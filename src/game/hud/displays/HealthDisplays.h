#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Label;
class PlayerHealthContainer;
class Sprite;

/// The ship's health, with the heals under way behind it and the shield after it.
class UIUpdatePlayerHealth : public Component {
    REFLECTED(UIUpdatePlayerHealth);

public:
    static constexpr float HEALTH_BAR_WIDTH = 244;
    /// The x at which a full bar ends.
    static constexpr float BarEnd = 105;
    static constexpr float TWEEN_DURATION = 0.2f;

    Ref<Sprite> ShieldBar, CurrentHealthBar, FinalHealthBar;
    Ref<Label> HealthText;
    Ref<PlayerHealthContainer> HealthContainer;

    float CalculateHealthBarWidth() const;
    float CalculateFinalHealthBarWidth() const;
    float CalculateShieldBarWidth() const;

protected:
    void OnCreate() override;

private:
    void OnHealthUpdated();
    void TweenBars();
    void HideFinishedHeal();
    float WidthOf(int health) const;
};

/// A gauge as wide as the equipped shield is strong, measured against the ship's health.
class UIUpdateShieldBar : public Component {
    REFLECTED(UIUpdateShieldBar);

public:
    Ref<Sprite> SpriteComp;

protected:
    void OnUpdate() override;

private:
    void CheckShield();

    float CheckInterval = -1;
};

/// The health of the ship that the player will sail next, for menus.
class UIUpdatePlayerStats : public Component {
    REFLECTED(UIUpdatePlayerStats);

public:
    Ref<Label> HealthText;

protected:
    void OnUpdate() override;
};

} // namespace skerrow
