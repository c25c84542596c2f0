/*
 * Drives a spinning wheel weapon through routines that share its position. FireWeapon starts the
 * blades after a delay, and Follow steers x and z towards a target. MoveUpAndSmash and
 * MoveUpAndReturnHome both begin with RiseAndWindDown, which lifts the wheel, waits, and lets the
 * blades run out; then the one drops it and deals splash damage, and the other glides it back to
 * StartTransform. ShouldFollow ties these together: it keeps Follow going, lets OnUpdate retire
 * the wheel when its target is gone, and is cleared before the drop or the way home.
 */
#include "game/weapons/WheelOfDeath.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/SplashDamage.h"

namespace skerrow {

namespace {

constexpr float DropShare = 0.25f;
constexpr float SplashHeight = 0.1f;
constexpr float SmashShare = 0.75f;
constexpr float HomingSpeed = 8;
constexpr float ArrivalDistance = 0.1f;
constexpr float GlideHomeTime = 2;

} // namespace

REFLECT(WheelOfDeath, Projectile_Particle, FIELDS(AudioComp, ChaseSpeed), OPERATIONS(FireWeapon, FollowPlayer));

// Works from the top of the range: a RangeEnd of 20 gives 15.
int WheelOfDeath::SmashDamage(IntRange damageRange) {
    return RoundToInt(static_cast<double>(damageRange.RangeEnd) * SmashShare);
}

void WheelOfDeath::OnCreate() {
    Projectile_Particle::OnCreate();
    if (!AudioComp)
        AudioComp = TryGetComponentInChildren<AudioSource>(Self());
}

void WheelOfDeath::OnDisable() {
    Projectile_Particle::OnDisable();
    ShouldFollow = false;
    // A start still waiting on its delay is cancelled, and the exchange leaves no stale handle
    // behind.
    RemovePauseableEvent(std::exchange(StartEvent, {}));
}

void WheelOfDeath::PauseToggledCallback(bool paused, int yieldTo) {
    Projectile_Particle::PauseToggledCallback(paused, yieldTo);
    if (!AudioComp || !Self().IsActiveInScene())
        return;
    if (paused)
        AudioComp->Pause();
    else
        AudioComp->Play();
}

void WheelOfDeath::FireWeapon(float delay) {
    RemovePauseableEvent(StartEvent);
    StartEvent = InvokePauseable(this, &WheelOfDeath::StartSpinning, delay);
}

void WheelOfDeath::StartSpinning() {
    if (AudioComp)
        AudioComp->Play();
    if (const Ref<ParticleEmitter> blades = ParticleSystemComp())
        blades->Play();
}

void WheelOfDeath::MoveUpAndSmash(float height, float moveTime, float hangTime, float splashRadius) {
    StartRoutine(Smash(height, moveTime, hangTime, splashRadius));
}

void WheelOfDeath::MoveUpAndReturnHome(float height, float moveTime, float hangTime) {
    StartRoutine(ReturnHome(height, moveTime, hangTime));
}

void WheelOfDeath::FollowPlayer() {
    // Set before the routine starts, because Follow tests it at once and would otherwise end
    // without a step.
    ShouldFollow = true;
    StartRoutine(Follow());
}

// The last frame sets the height from the time before its step, so the wheel may stop a hair short.
Routine WheelOfDeath::VerticalMove(float height, float moveTime) {
    const float start = Self().Position().y;
    if (moveTime <= 0)
        co_return;
    for (float t = 0; t < moveTime;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        // Height is a world y and t / moveTime the share covered: from 0 to 4 in one second, half
        // a second gives 2. Current x and z are kept, so Follow can steer during the rise.
        Self().SetPosition(WithY(Self().Position(), start + (height - start) * Clamp01(t / moveTime)));
        t += Time::Delta();
        co_await EndOfFrame();
    }
}

// The hang counts on through a pause; the wind-down waits for the very last blade.
Routine WheelOfDeath::RiseAndWindDown(float height, float moveTime, float hangTime) {
    co_await VerticalMove(height, moveTime);
    co_await Seconds(hangTime);
    const Ref<ParticleEmitter> blades = ParticleSystemComp();
    if (blades)
        blades->Stop();
    while (blades && blades->LiveCount() > 0) {
        StopParticle();
        co_await NextFrame();
    }
    StopSpinningSound();
    // From here a lost target no longer retires the wheel, and Follow ends, leaving the position
    // to the drop or the way home.
    ShouldFollow = false;
}

Routine WheelOfDeath::Smash(float height, float moveTime, float hangTime, float splashRadius) {
    co_await RiseAndWindDown(height, moveTime, hangTime);
    // The drop to y = 0 takes a quarter of the rise time, so after a rise of 2 seconds it lasts
    // half a second.
    co_await VerticalMove(0, moveTime * DropShare);
    const Vec3 splash = WithY(Self().Position(), SplashHeight);
    if (BrinkoObjectManager* pools = BrinkoObjectManager::Instance) {
        pools->PlayVFX(E_POOL_VFX::AIR_SPLASH_BIG, splash);
        pools->PlayVFX(E_POOL_VFX::SPLASH_RING_GROW, splash);
    }
    PlaySoundEffect(E_GAME_SFX::EXPLOSION_BLAST_SCATTER);
    DoSplashDamage::DoDamage(Self().Position(), splashRadius, SmashDamage(DamageRange),
                             GetInvertedTargetLayerMask(Self().Layer()), true);
    StashOrDestroy(this);
}

Routine WheelOfDeath::ReturnHome(float height, float moveTime, float hangTime) {
    co_await RiseAndWindDown(height, moveTime, hangTime);
    ChaseSpeed = HomingSpeed;
    co_await Homing();
}

// Each step stops at the home rather than passing it: at 30 frames a second a full step is longer than the arrival
// distance, and would jump back and forth over the home for ever.
Routine WheelOfDeath::Homing() {
    TargetToFollow = StartTransform;
    float distance = INFINITY;
    while (TargetToFollow && Self().IsActiveInScene() && distance > ArrivalDistance) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        // The home is taken at the wheel's own height, so this stretch is level; the glide below
        // brings it to the real height.
        const Vec3 home = WithY(TargetToFollow->Position(), Self().Position().y);
        Self().SetPosition(MoveTowards(Self().Position(), home, Time::Delta() * ChaseSpeed));
        distance = StartTransform ? DistanceTo(Self().Position(), *StartTransform) : 0;
        co_await EndOfFrame();
    }
    if (!StartTransform) {
        // Its unit went down while the wheel was away, and there is nowhere to glide to.
        Retire();
        co_return;
    }
    const Vec3 start = Self().Position();
    for (float t = 0; t < GlideHomeTime;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        // Tested again after each wait, since the unit can go down during the glide; the wheel is
        // then retired where it is.
        if (!StartTransform)
            break;
        Self().SetPosition(Lerp(start, StartTransform->Position(), Clamp01(t / GlideHomeTime)));
        t += Time::Delta();
        co_await EndOfFrame();
    }
    if (TargetToFollow)
        TargetToFollow->SetActive(true);
    Retire();
}

Routine WheelOfDeath::Follow() {
    while (TargetToFollow && Self().IsActiveInScene() && ShouldFollow) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        const Vec3 chased =
            SmoothDamp(Self().Position(), TargetToFollow->Position(), Velocity, ChaseSpeed, Time::Delta());
        // The damped height is thrown away so that VerticalMove stays in charge of y.
        Self().SetPosition(Vec3(chased.x, Self().Position().y, chased.z));
        co_await EndOfFrame();
    }
}

void WheelOfDeath::OnUpdate() {
    // Follow merely stops when the target is gone, so the retiring is done here; a target that is
    // only inactive counts as gone.
    if (ShouldFollow && (!TargetToFollow || !TargetToFollow->IsActiveInScene()))
        Retire();
}

void WheelOfDeath::StopSpinningSound() const {
    if (AudioComp)
        AudioComp->Stop();
}

void WheelOfDeath::Retire() {
    StashOrDestroy(this);
}

} // namespace skerrow
