/*
 * Runs a trap through one cycle: thrown in an arc, open on the water, holding a ship, closing,
 * sinking. ThrowAndEnable starts both the flight and the lifetime, and OnTriggerEnter trades the
 * lifetime for the Hold routine. Expiry, the end of the hold and the death of the caught ship all
 * lead to DoDestroy, where IsClosing lets only the first call through. The trigger is enabled only
 * between landing and the catch or closing. OnDisable drops the timers and the kill subscription,
 * so that a pooled trap starts its next cycle without them.
 */
#include "game/weapons/SteelTrap.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/progression/barges/Barge.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

namespace {

/// From the moment the jaws catch a ship until they snap.
constexpr float SnapDelay = 0.5f;
constexpr float UnpooledDestroyDelay = 1;
constexpr float StillSpeed = 1e-5f;

/// Whether the ship sails along the trap's axis, rather than against it or not at all.
bool SailsAlong(const IDamageable& ship, const SceneObject& trap) {
    const Ref<Body> body = ship.RigidbodyComponent();
    const Vec3 velocity = body ? body->Velocity : Vec3(0);
    // Near standstill the heading is zero, which avoids normalizing a vector of almost no length.
    // The dot product is then 0, and a still ship counts as not sailing along.
    const Vec3 heading = Length(velocity) < StillSpeed ? Vec3(0) : Normalized(velocity);
    return Dot(heading, trap.Forward()) > 0;
}

} // namespace

REFLECT(SteelTrap, Component,
        FIELDS(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX, OnLaunchSFX, OnHitSFX, OnSplashSFX, Damage,
               StatusEffects));

void SteelTrap::OnCreate() {
    TriggerComp = Self().GetInChildren<SphereCollider>(Inactive::Include);
    AnimationComp = Self().GetInChildren<ClipPlayer>(Inactive::Include);
    // Closed until Throw has landed it, so it catches nothing in flight.
    SetJawsOpen(false);
    if (AnimationComp)
        AnimationComp->PlayOnActivate = false;
}

void SteelTrap::OnEnable() {
    IsClosing = false;
    if (AnimationComp)
        PlayAnimation(*AnimationComp, "idle");
}

void SteelTrap::OnDisable() {
    InGameHUD::UnregisterProgressBar(Self().InstanceId());
    SetJawsOpen(false);
    // The subscription sits on the ship, so it must go before Target is cleared, or the ship's
    // death would still call this trap.
    Forget(Target.Get());
    Target = nullptr;
    RemovePauseableEvent(std::exchange(StashEvent, {}));
    RemovePauseableEvent(std::exchange(SinkEvent, {}));
}

void SteelTrap::SetVFX(E_POOL_VFX inAir, E_POOL_VFX onHit, E_POOL_VFX onSplash, E_POOL_VFX onLaunch) {
    InAirVFX = inAir;
    OnHitVFX = onHit;
    OnSplashVFX = onSplash;
    OnLaunchVFX = onLaunch;
}

void SteelTrap::SetSFX(E_GAME_SFX launch, E_GAME_SFX hit, E_DEDICATED_GAME_SFX splash) {
    OnLaunchSFX = launch;
    OnHitSFX = hit;
    OnSplashSFX = splash;
}

void SteelTrap::SetJawsOpen(bool open) const {
    if (TriggerComp)
        TriggerComp->SetEnabled(open);
}

void SteelTrap::ThrowAndEnable(Vec3 target, float height, float travelTime, float lifetime) {
    RemovePauseableEvent(StashEvent);
    // The lifetime runs from the throw, so the flight is part of it: with a lifetime of 10 and a
    // travel time of 1, about 9 seconds are left on the water.
    StashEvent = InvokePauseable(this, &SteelTrap::DoDestroy, lifetime);
    InGameHUD::RegisterProgressBar(Self(), lifetime, E_POOL_UI::PROGRESS_BAR);
    StartRoutine(Throw(target, height, travelTime));
}

// It leaves from the water, whatever height its owner placed it at.
Routine SteelTrap::Throw(Vec3 target, float height, float travelTime) {
    const Vec3 start = Self().Position();
    float t = 0;
    while (t < travelTime) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        const Vec3 flat = Lerp(Flat(start), Flat(target), Clamp01(t / travelTime));
        // Half a sine wave: at height 2 and travel time 1 it is at 0 at the start, at 2 after half
        // a second, and near 0 again at the end. A travel time of zero skips the loop, so nothing
        // is divided by it.
        Self().SetPosition(WithY(flat, height * std::sin(Pi * t / travelTime)));
        t += Time::Delta();
        co_await NextFrame();
    }
    co_await NextFrame();
    SetJawsOpen(true);
}

void SteelTrap::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger || GetBarge(other.Self()))
        return;
    const Ref<IDamageable> ship = GetDamageable(other.Self());
    if (!ship || !IsValidHitTarget(Self(), ship.Get()))
        return;
    InGameHUD::UnregisterProgressBar(Self().InstanceId());
    // A caught ship is held for the effect's time, so the old lifetime must not cut that short.
    RemovePauseableEvent(std::exchange(StashEvent, {}));
    SetJawsOpen(false);
    Target = ship;
    // If the ship dies while held, the trap closes at once instead of waiting out the hold.
    ship->OnKill().Add(this, &SteelTrap::DoDestroy);
    Holding = StartRoutine(Hold());
}

Routine SteelTrap::Hold() {
    co_await Seconds(SnapDelay);
    Snap();
    // With a STOP of 3 seconds the trap closes 3.5 seconds after the catch, as SnapDelay comes
    // first.
    co_await Seconds(StatusEffect::GetDurationByType(StatusEffects, E_STATUS_EFFECT::STOP));
    DoDestroy();
}

void SteelTrap::Snap() {
    if (AnimationComp)
        PlayAnimation(*AnimationComp, "attack");
    // A copy, because the hit can set off the closing and Target may change under it.
    const Ref<IDamageable> ship = Target;
    if (!ship)
        return;
    ship->Hit(Damage, true, true, true);
    // The blow may have sunk it, and the trap is closing already.
    if (IsClosing || !ship)
        return;
    SceneObject& hull = ship->GetTransform();
    hull.SetPosition(Flat(Self().Position()));
    // With the trap at a yaw of 30, a ship sailing along it is set to 30, and one that sails
    // against it or lies still to 210.
    const float turn = SailsAlong(*ship, Self()) ? 0 : 180;
    hull.SetEuler(Self().Euler() + Vec3(0, turn, 0));
    StatusEffect::TryApplyStatusEffects(ship.Get(), StatusEffects);
    PlaySoundEffect(OnHitSFX);
    ship->PlayFollowVFX(OnHitVFX, Self().Position(), Quat(), false);
}

void SteelTrap::DoDestroy() {
    if (IsClosing)
        return;
    IsClosing = true;
    Holding.Stop();
    RemovePauseableEvent(std::exchange(StashEvent, {}));
    InGameHUD::UnregisterProgressBar(Self().InstanceId());
    SetJawsOpen(false);
    float closing = 0;
    if (AnimationComp) {
        PlayAnimation(*AnimationComp, "death");
        closing = GetAnimationTime(AnimationComp.Get(), "death");
    }
    // When the ship is dead, its OnKill may be the very call that led here, so the subscription is
    // left for OnDisable to remove.
    if (Target && Target->Health() > 0)
        Forget(Target.Get());
    // Without a clip player the delay is zero, otherwise the death clip plays out first.
    SinkEvent = InvokePauseable(this, &SteelTrap::Sink, closing);
}

void SteelTrap::Sink() {
    // A trap that did not come from a pool has nowhere to return to and is destroyed.
    if (Self().Get<PoolObject>())
        Stash(this);
    else
        DestroyAfter(Self(), UnpooledDestroyDelay);
}

void SteelTrap::Forget(IDamageable* ship) {
    if (ship)
        ship->OnKill().Remove(this, &SteelTrap::DoDestroy);
}

} // namespace skerrow
