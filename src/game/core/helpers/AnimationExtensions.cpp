#include "game/core/helpers/AnimationExtensions.h"

#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"

namespace skerrow {
inline namespace AnimationExtensions {
namespace {

constexpr float UnknownLength = 5;

const AnimationClip* FindClipOrComplain(const ClipPlayer* player, std::string_view name) {
    if (!player) {
        Log::Error("Animation component is NULL!");
        return nullptr;
    }
    const AnimationClip* clip = player->GetClips().Containing(name);
    if (!clip)
        Log::Error("No animation '{}' found on {}!  Returning 0 seconds.", ToLower(name), player->Self().Name);
    return clip;
}

} // namespace

void ResetAnimation(ClipPlayer& player) {
    player.Stop();
    // Every clip is posed, not just the last one played, since each may move parts that the others
    // leave alone.
    for (const AnimationClip& clip : player.GetClips().All())
        player.Pose(clip, 0);
}

bool PlayAnimation(ClipPlayer& player, std::string_view basicAnimName, bool destroyOnFinish, float speed,
                   Playback wrap) {
    const AnimationClip* clip = player.GetClips().Containing(basicAnimName);
    if (!clip)
        return false;
    // Play must come before the destroy routine starts: the routine waits for a player that is not
    // playing, and would take an idle one as finished.
    player.Play(*clip, speed, wrap);
    if (destroyOnFinish)
        player.Self().Add<AnimationDestroyOnFinish>().StartDestroyOnFinish(player);
    return true;
}

float GetAnimationTime(const ClipPlayer* player, std::string_view basicAnimName) {
    const AnimationClip* clip = FindClipOrComplain(player, basicAnimName);
    return clip ? clip->Length : 0;
}

float GetAnimationTime(const ClipMachine* machine, std::string_view basicAnimName) {
    if (!machine) {
        Log::Error("Animator component is NULL!");
        return 0;
    }
    if (const AnimationClip* clip = machine->GetClips().Containing(basicAnimName))
        return clip->Length;
    Log::Info("Couldn't find anim {}!  Returning 5 seconds", ToLower(basicAnimName));
    return UnknownLength;
}

float GetAnimationTime(const SceneObject& object, std::string_view basicAnimName) {
    // A player ends the search even when it lacks the clip: the result is then 0, and no machine
    // is asked.
    if (const auto* player = object.GetInChildren<ClipPlayer>(Inactive::Include))
        return GetAnimationTime(player, basicAnimName);
    if (const auto* machine = object.GetInChildren<ClipMachine>(Inactive::Include))
        return GetAnimationTime(machine, basicAnimName);
    Log::Error("{} has no animation or animator component!", object.Name);
    return UnknownLength;
}

std::string GetAnimationName(const ClipPlayer* player, std::string_view basicAnimName) {
    const AnimationClip* clip = FindClipOrComplain(player, basicAnimName);
    return clip ? clip->Name : "";
}

} // namespace AnimationExtensions

REFLECT(AnimationDestroyOnFinish, Component);

void AnimationDestroyOnFinish::StartDestroyOnFinish(ClipPlayer& player) {
    StartRoutine(DestroyWhenStopped(player));
}

Routine AnimationDestroyOnFinish::DestroyWhenStopped(Ref<ClipPlayer> player) {
    // A player that is gone counts as stopped. Capturing by reference works here because the
    // parameter lives in the coroutine's frame across the wait.
    co_await Until([&] { return !player || !player->IsPlaying(); });
    Destroy(Self());
}

} // namespace skerrow
