#pragma once

#include "game/hud/bars/UIBrinkoBar.h"

namespace skerrow {

/// Counts down the time that something has left.
class UILifetimeBar : public UIBrinkoBar {
    REFLECTED(UILifetimeBar);

public:
    float Lifetime = 0;
    float CurrentLifetime = 0;
    Ref<SceneObject> Parent;

    void SetParent(SceneObject* newParent) { Parent = newParent; }
    float GetBarPercent() const override;
    virtual void SetLifetime(float newLifetime);
    /// Moves on by one frame.
    virtual void TickLifetime();
};

/// Counts up while a site is captured or a structure built.
class UICaptureBar : public UILifetimeBar {
    REFLECTED(UICaptureBar);

public:
    /// A bar from the pool, on the HUD. The caller moves it, ticks it and returns it.
    static Ref<UICaptureBar> GetCaptureBar(SceneObject* parent, float lifetime);

    void SetLifetime(float newLifetime) override;
    void TickLifetime() override;
    /// For an owner that keeps the progress itself, from 0 to 1.
    void TickLifetime(float delta) { ShowPercent(delta); }
    void SetColors(Color startColor, Color endColor);
};

} // namespace skerrow
