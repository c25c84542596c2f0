#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Label;

namespace SecondLife {

/// What each offer does on opening: its sound, and the pause.
void Open(const AudioClip& introSfx);
/// The screen goes, and on later frames the ship is healed, spared for three seconds of play and the game resumes.
/// Runs on the game manager, since the screen is gone meanwhile.
Routine Revive(Ref<SceneObject> screen, int health);
/// The offer is declined: the game resumes and the ship sinks.
void Decline(SceneObject& screen, bool destroy);

} // namespace SecondLife

/// Offers a revive for watching an advert.
class UISecondLifeScreen : public Component {
    REFLECTED(UISecondLifeScreen);

public:
    void GiveSecondLife();
    void CloseMenu();

    AudioClip IntroSfx;
    Ref<Button> CancelButton;
    Ref<Button> WatchAdButton;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool HasAnswered = false;
};

} // namespace skerrow
