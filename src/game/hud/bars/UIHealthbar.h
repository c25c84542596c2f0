#pragma once

#include "game/hud/bars/UIBrinkoBar.h"

#include <optional>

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
    void OnEnable() override { Shown.reset(); }

private:
    struct Reading {
        float Health = 0;
        /// Below zero while the unit has no shield.
        float Shield = -1;

        bool operator==(const Reading&) const = default;
    };

    /// What the bar shows now, so that the bar of a unit that took no hit writes nothing.
    std::optional<Reading> Shown;
};

/// A bar of the boss panel. It keeps itself up to date.
class UIBossHealthbar : public UIHealthbar {
    REFLECTED(UIBossHealthbar);

protected:
    void OnUpdate() override { UIBrinkoBar::UpdateBar(); }
};

} // namespace skerrow
