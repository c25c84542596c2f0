#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Label;
class ProgressBar;

/// The countdown that stands in for an ad. Skipping it earns the reward all the same.
class UIFakeAdScreen : public Component {
    REFLECTED(UIFakeAdScreen);

public:
    float Duration = 10;
    float SkipButtonDelay = 5;
    Ref<Label> TimerText;
    Callback<> OnFinished;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Ref<Button> SkipButton;
    Ref<skerrow::ProgressBar> ProgressBar;
    /// Seconds left.
    float CurrentTime = 10;
};

/// Shows how many ads the player can skip.
class UIDisplayRewardedAdSkips : public Component {
    REFLECTED(UIDisplayRewardedAdSkips);

public:
    Ref<Label> CountText;
    Ref<SceneObject> CountHolder;
    bool ShouldHideWhenZero = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCount(int count);
};

} // namespace skerrow
