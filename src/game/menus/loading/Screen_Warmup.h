#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class AlphaTween;
class ScaleTween;

/// The banner that grows in as the warm-up begins and shrinks away as it ends.
class Screen_Warmup : public Component {
    REFLECTED(Screen_Warmup);

public:
    static constexpr float GrownScale = 1.6f;

    void OnWarmupBegin();
    void OnWarmupEnd();
    void OnWarmupScreenEnter();
    void OnWarmupScreenExit();
    void OnPlayerKilled();

    Ref<ScaleTween> UI_ScaleTween;
    Ref<AlphaTween> UI_TapAlphaTween;

protected:
    void OnCreate() override;
    /// A screen that pauses the game covers the banner, so the banner steps aside until it closes.
    void OnUpdate() override;
};

} // namespace skerrow
