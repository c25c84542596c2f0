#pragma once

#include "game/hud/bars/UIBrinkoBar.h"

namespace skerrow {

class IBrinkoAI;

/// The health and shield of a unit.
class UIHealthbar : public UIBrinkoBar {
    REFLECTED(UIHealthbar);

public:
    /// Optional.
    Ref<Sprite> ShieldSprite;
    Color FullShieldColor = Color::Green;
    Color EmptyShieldColor = Color::Red;
    Ref<IBrinkoAI> Parent;

    /// Ignores null.
    void SetParent(IBrinkoAI* ai);
    float GetBarPercent() const override;
    void UpdateBar() override;

protected:
    void OnCreate() override;
};

/// A bar of the boss panel. It keeps itself up to date.
class UIBossHealthbar : public UIHealthbar {
    REFLECTED(UIBossHealthbar);

protected:
    void OnUpdate() override { UIBrinkoBar::UpdateBar(); }
};

} // namespace skerrow
