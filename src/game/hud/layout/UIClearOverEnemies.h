#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Widget;

/// Lets the sea show through a corner of the HUD while an enemy in the fight sails beneath it, so that the turn
/// buttons and the ability never hide a ship that is shooting at the player. The widget stays as clickable as ever.
class UIClearOverEnemies : public Component {
    REFLECTED(UIClearOverEnemies);

public:
    /// How much of the widget still shows over an enemy.
    float ClearAlpha = 0.4f;
    /// Fades per second of real time, so that a paused game keeps what it showed.
    float FadeSpeed = 4;
    /// Interface units round the widget that count as beneath it, for a hull whose middle lies just outside.
    float Margin = 40;

    /// Whether an enemy in the fight lies beneath the widget now.
    bool IsOverEnemy() const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Ref<Widget> Target;
};

} // namespace skerrow
