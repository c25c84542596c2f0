#pragma once

#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"

namespace skerrow {

/// Clips are asked for by a part of their name, in any case; the first that matches is taken.
inline namespace AnimationExtensions {

/// Stops the player and poses its object as every clip starts.
void ResetAnimation(ClipPlayer& player);

/// False when no clip matches.
bool PlayAnimation(ClipPlayer& player, std::string_view basicAnimName, bool destroyOnFinish = false, float speed = 1,
                   Playback wrap = Playback::Once);

/// In seconds. 0, with an error, when the player or the clip is missing.
float GetAnimationTime(const ClipPlayer* player, std::string_view basicAnimName);
/// 5 when the clip is missing.
float GetAnimationTime(const ClipMachine* machine, std::string_view basicAnimName);
/// Of the first player on or below the object, or else the first machine.
float GetAnimationTime(const SceneObject& object, std::string_view basicAnimName);

/// Empty, with an error, when the player or the clip is missing.
std::string GetAnimationName(const ClipPlayer* player, std::string_view basicAnimName);

} // namespace AnimationExtensions

/// Destroys its object once a clip player has stopped.
class AnimationDestroyOnFinish : public Component {
    REFLECTED(AnimationDestroyOnFinish);

public:
    void StartDestroyOnFinish(ClipPlayer& player);

private:
    Routine DestroyWhenStopped(Ref<ClipPlayer> player);
};

} // namespace skerrow
