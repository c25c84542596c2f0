/*
 * Turns a living unit into a wreck and sees it off. Kill stops what is running, leaves the fight,
 * strips the unit, then lets the death clip's length time the splash and the removal. Listeners
 * hear of it last, by broadcast and through OnKill, when the wreck is complete.
 */
#include "game/ai/BrinkoAIEntity.h"

#include "engine/audio/AudioSource.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/DamageCondition.h"

namespace skerrow {
namespace {

constexpr float WreckDrag = 20;
constexpr float WreckAngularDrag = 15;
/// The splash comes this far into the death clip, but no later than LatestSplash.
constexpr float SplashFraction = 0.75f;
constexpr float LatestSplash = 1;
constexpr float DelayWithoutClip = 10;

} // namespace

void BrinkoAIEntity::Kill() {
    // Set before anything else, so a second Kill, even one called from a listener below, returns
    // at once.
    if (std::exchange(Dead, true))
        return;
    // Otherwise a recovery from a push could restore the old drag and restart the motor of the
    // wreck.
    StopAllRoutines();
    UnAggro();
    BecomeWreck();

    const float delay = CalculateDeathAnimationDelay();
    // A clip of 0.8 seconds splashes at 0.6, one of 4 seconds at 1.
    PlayDeathSplash(std::min(SplashFraction * delay, LatestSplash));
    PlayDeathVFX();
    PlayDeathSFX();
    if (ShouldPlayCameraShake && InGameCamera::Instance())
        InGameCamera::Instance()->CameraShake();

    AttackBehaviors.clear();
    MovementBehavior = nullptr;
    // Clip players do not count as scripts, so the death clip plays on. The removal timer is added
    // afterwards, or it would be switched off here too.
    ToggleEntityComponents(false);
    DestroyAfterDelay(delay);
    Self().Broadcast("OnOwnerKilled");
    OnKill().Raise();
}

void BrinkoAIEntity::BecomeWreck() {
    CurrentHealth = 0;
    CurrentArmor = 0;
    Targetable = false;

    Body& body = *RigidbodyComponent();
    body.Velocity = {};
    body.IsKinematic = false;
    body.Drag = WreckDrag;
    body.AngularDrag = WreckAngularDrag;

    if (DamageConditionComponent)
        DamageConditionComponent->StashAll();
    ReturnFollowEffects();
    for (AudioSource* source : Self().GetAllInChildren<AudioSource>(Inactive::Include))
        source->Stop();
}

float BrinkoAIEntity::CalculateDeathAnimationDelay() {
    if (PlayAnimation("death"))
        return GetAnimationTime(GetAnimationComponent(), "death");
    if (const ClipMachine* machine = Self().GetInChildren<ClipMachine>())
        return GetAnimationTime(machine, "kill");
    Log::Error("Failed to play animation with name death on world entity '{}', it may be missing an Animation "
               "component or it's child gameObjects are out of wack.",
               Self().Name);
    return DelayWithoutClip;
}

void BrinkoAIEntity::PlayDeathSplash(float delay) {
    if (BaseTargetType != E_TARGETABLE_TYPE::SHIP)
        return;
    // The wait may outlast the unit, hence the test; the position is read when the splash comes,
    // not at death.
    const auto splash = [this] {
        if (!IsDestroyed())
            BrinkoObjectManager::Instance->PlayVFX(OnDeathSplashVFX, WaterLevel(GetDamageTargetPosition()),
                                                   Self().Rotation());
    };
    InvokePauseable(this, splash, delay);
}

void BrinkoAIEntity::PlayDeathVFX() {
    BrinkoObjectManager::Instance->PlayVFX(OnDeathVFX, GetDamageTargetPosition());
}

void BrinkoAIEntity::PlayDeathSFX() {
    if (DiesAloud)
        BrinkoAudioManager::SFXManager->PlaySFX(OnDeathSFX, DeathVolume);
}

// Call it after the last hit, because TakeHit sets DiesAloud again.
void BrinkoAIEntity::DisableDeathFX() {
    DiesAloud = ShouldPlayCameraShake = false;
    OnDeathVFX = OnDeathSplashVFX = E_POOL_VFX::NONE;
}

void BrinkoAIEntity::DestroyAfterDelay(float delay) {
    // Qualified, because the plain name means this method here.
    Self().Add<skerrow::DestroyAfterDelay>().DelayTimer = delay;
}

} // namespace skerrow
