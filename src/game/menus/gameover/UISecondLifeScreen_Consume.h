#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Label;

/// Offers to spend a stored life on a ship about to sink.
class UISecondLifeScreen_Consume : public Component {
    REFLECTED(UISecondLifeScreen_Consume);

public:
    static constexpr float SecondsToShowCount = 1;

    void ConsumeLife();
    void CancelConsumeLife();

    AudioClip IntroSfx;
    Ref<Button> CancelButton;
    Ref<Button> ConfirmButton;
    Ref<Label> NumLivesText;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine RespawnPlayer();

    /// Set by the first answer: the buttons stay on screen while the count is shown, but do nothing more.
    bool HasAnswered = false;
};

} // namespace skerrow
