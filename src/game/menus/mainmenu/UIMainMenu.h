#pragma once

#include "engine/scene/Component.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class ClipPlayer;
class Label;

/// The title's own menu, whose buttons act when their press clip has played.
class UIMainMenu : public Component {
    REFLECTED(UIMainMenu);

public:
    void PlayClick();
    void OptionsClick();
    void CreditsClick();
    /// Closes the game, its profile already saved.
    void QuitClick();
    void GooglePlayClick();
    void WebsiteClick();
    void FacebookClick();
    void InstagramClick();
    void TwitterClick();
    void OpenShopClick();
    void OpenChestClick();

    void UpdateChests();
    void ResetAnimEvent();
    /// Plays the first clip containing the clip's name on each player whose object's name contains the object's;
    /// OnAnimFinished runs when the last one started has played.
    void PlayAnimation(std::string_view objectName, std::string_view clipName, E_GAME_SFX sound);

    float AnimationDelay = 0.15f;
    std::vector<Ref<ClipPlayer>> AllAnimations;
    Ref<SceneObject> Chest, ChestCircle;
    Ref<Label> NumChestsText;
    Event<> OnAnimFinished;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void Press(std::string_view objectName, std::string_view clipName, E_GAME_SFX sound, Callback<> action);
    Routine FireAfter(float seconds);
    Routine StartAnimations();

    RoutineHandle PendingClip;
};

} // namespace skerrow
