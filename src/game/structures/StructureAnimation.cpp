/*
 * Turns the timer events of the Structure on the same object into clips on a ClipPlayer among its
 * children. The first frame subscribes to those events: build ticks pose the build clip, service
 * starts and ticks ask for the ability clip, and completion or a refresh goes back to idle. Every
 * path to the player runs through FindAnimation, which searches again whenever the held reference
 * is null.
 */
#include "game/structures/StructureAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/structures/Structure.h"

#include <algorithm>
#include <cmath>

namespace skerrow {

REFLECT(StructureAnimation, Component, OPERATIONS(PlayIdleAnimation, PlayAbilityAnimation));

void StructureAnimation::OnFirstFrame() {
    FindAnimation();
    StructureComp = Self().Get<Structure>();
    if (!StructureComp)
        return;
    // A lambda, because UpdateBuildAnimation has two overloads and its bare address would be
    // ambiguous here.
    StructureComp->OnBuildTimerTicked.Add(this, [this] { UpdateBuildAnimation(); });
    StructureComp->OnBuildCompleted.Add(this, &StructureAnimation::PlayIdleAnimation);
    StructureComp->OnServiceStarted.Add(this, &StructureAnimation::PlayAbilityAnimation);
    // Repeating the request on each tick is harmless, since PlayClip leaves a clip that is already
    // playing alone.
    StructureComp->OnServiceTimerTicked.Add(this, &StructureAnimation::PlayAbilityAnimation);
    StructureComp->OnServiceCompleted.Add(this, &StructureAnimation::PlayIdleAnimation);
    StructureComp->OnRefresh.Add(this, &StructureAnimation::PlayIdleAnimation);
}

void StructureAnimation::OnEnable() {
    FindAnimation();
    PlayIdleAnimation();
}

bool StructureAnimation::FindAnimation() {
    if (!AnimComp)
        AnimComp = Self().GetInChildren<ClipPlayer>(Inactive::Include);
    return AnimComp != nullptr;
}

const AnimationClip* StructureAnimation::FindClip(std::string_view name) const {
    return AnimComp ? AnimComp->GetClips().Containing(name) : nullptr;
}

void StructureAnimation::PlayIdleAnimation() {
    PlayClip(ANIM_NAME_IDLE, 1, Playback::Loop);
}

void StructureAnimation::PlayAbilityAnimation() {
    PlayClip(ANIM_NAME_ABILITY, 1, Playback::Loop);
}

void StructureAnimation::PlayClip(std::string_view name, float speed, Playback wrap) {
    if (!FindAnimation())
        return;
    const AnimationClip* clip = FindClip(name);
    if (!clip || AnimComp->IsPlaying(clip->Name))
        return;
    AnimComp->Play(*clip, speed, wrap);
}

void StructureAnimation::UpdateBuildAnimation() {
    if (!StructureComp)
        return;
    const float progress = StructureComp->GetBuildTimeDelta();
    // std::clamp would let a NaN through, as every comparison with it is false, so it becomes 0
    // here.
    UpdateBuildAnimation(ANIM_NAME_BUILD, std::isnan(progress) ? 0 : progress);
}

void StructureAnimation::UpdateBuildAnimation(std::string_view clipName, float progress) {
    if (!FindAnimation())
        return;
    const AnimationClip* clip = FindClip(clipName);
    if (!clip)
        return;
    // Speed 0 keeps the clip from advancing by itself; the time set next picks the pose, so 0.25
    // shows it a quarter through.
    AnimComp->Play(*clip, 0, Playback::Once);
    AnimComp->SetNormalizedTime(std::clamp(progress, 0.f, 1.f));
}

} // namespace skerrow
