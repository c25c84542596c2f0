/*
 * Plays out a timed attack on the final boss. StartCharge schedules Ready, which announces that
 * the charge is done; FireWeapon looks up the boss and starts FireRoutine. That routine runs the
 * energy effect, the beam and the trident's flight in turn, waiting for each, and ends with the
 * boss killed and this object set to be destroyed. The steps find their mark through
 * BossTargetTransform, which gives null while FinalBoss is unset, so they have to cope without
 * one.
 */
#include "game/weapons/TridentWeapon.h"

#include "engine/animation/Aiming.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/core/data/TimedActions.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

namespace {

constexpr float EnergySeconds = 1;
constexpr float FlightSeconds = 1;
constexpr float LingerSeconds = 0.5f;
/// Fast enough to stay on a moving mark.
constexpr float AimSpeed = 1000;
constexpr float SoundVolume = 5;
constexpr float LaunchVolume = 10;
constexpr float LowPitch = 0.75f;
constexpr float HighPitch = 1.25f;

void AimAt(SceneObject& object, Ref<SceneObject> target) {
    LookAtTarget& aim = object.GetOrAdd<LookAtTarget>();
    aim.Target = std::move(target);
    aim.Speed = AimSpeed;
    if (aim.Target)
        object.LookAt(aim.Target->Position());
}

} // namespace

REFLECT(TridentWeapon, Component,
        FIELDS(SummonEffect, EnergyEffect, BeamEffect, ChargeSound, BeamSound, LaunchSound, ImpactSound, TridentGo,
               OnTridentReadyEvent, OnTridentLaunchedEvent),
        OPERATIONS(StartCharge, FireWeapon));

Ref<SceneObject> TridentWeapon::BossTargetTransform() const {
    return FinalBoss ? FinalBoss->TridentTransform : nullptr;
}

void TridentWeapon::OnCreate() {
    if (BeamEffect) {
        BeamEffect->Points.clear();
        BeamEffect->SetEnabled(false);
        BeamEffect->Self().SetActive(false);
    }
    if (TridentGo)
        TridentGo->SetActive(false);
}

void TridentWeapon::OnLateUpdate() {
    const Ref<SceneObject> mark = BossTargetTransform();
    if (!mark || !BeamEffect || !BeamEffect->IsEnabled() || BeamEffect->Points.size() < 2)
        return;
    BeamEffect->Points[0] = Self().Position();
    BeamEffect->Points[1] = mark->Position();
}

void TridentWeapon::StartCharge() {
    if (SummonEffect)
        SummonEffect->Play();
    BrinkoAudioManager::SFXManager->PlaySingleClip(ChargeSound, SoundVolume, false);
    InvokePauseable(this, &TridentWeapon::Ready, ChargeSeconds);
}

void TridentWeapon::Ready() {
    if (SummonEffect)
        SummonEffect->Stop();
    OnTridentReadyEvent.Raise();
}

void TridentWeapon::FireWeapon() {
    const Ref<BrinkoAIManager> ai = GameManager::AI_MANAGER;
    if (!ai || !ai->FinalBoss)
        return;
    FinalBoss = ai->FinalBoss;
    GameManager::Instance()->StartRoutine(FireRoutine());
}

Routine TridentWeapon::FireRoutine() {
    if (EnergyEffect) {
        AimAt(EnergyEffect->Self(), BossTargetTransform());
        EnergyEffect->Play();
    }
    co_await Seconds(EnergySeconds);

    ShowBeam(true);
    // The value returned by the sound call is the wait, so the clip decides how long the beam is
    // seen.
    co_await Seconds(BrinkoAudioManager::SFXManager->PlaySingleClip(BeamSound, SoundVolume, false));

    if (SummonEffect)
        SummonEffect->Stop();
    if (EnergyEffect)
        EnergyEffect->Stop();
    co_await Launch();
    DestroyAfter(Self(), LingerSeconds);
}

void TridentWeapon::ShowBeam(bool shown) const {
    if (!BeamEffect)
        return;
    if (shown) {
        BeamEffect->WorldSpace = true;
        // Both ends start at the weapon and the far one then moves to the mark; with no mark the
        // beam has no length. Two points are also what OnLateUpdate needs before it will update
        // the beam.
        BeamEffect->Points.assign(2, Self().Position());
        if (const Ref<SceneObject> mark = BossTargetTransform())
            BeamEffect->Points[1] = mark->Position();
    }
    BeamEffect->Self().SetActive(shown);
    BeamEffect->SetEnabled(shown);
}

Routine TridentWeapon::Launch() {
    BrinkoAudioManager::SFXManager->PlaySingleClip(LaunchSound, LaunchVolume, true, LowPitch, HighPitch);
    if (TridentGo) {
        // Detached so that it flies free of the weapon and is not destroyed along with it half a
        // second after the impact.
        TridentGo->SetParent(nullptr);
        if (const Ref<SceneObject> mark = BossTargetTransform())
            TridentGo->LookAt(mark->Position());
        TridentGo->SetActive(true);
    }
    ShowBeam(false);
    OnTridentLaunchedEvent.Raise();

    // Track may return early when the trident or the mark is gone; the impact sound and the kill
    // follow all the same.
    co_await Track();

    BrinkoAudioManager::SFXManager->PlaySingleClip(ImpactSound, SoundVolume, true, LowPitch, HighPitch);
    if (FinalBoss)
        FinalBoss->Kill();
}

Routine TridentWeapon::Track() {
    const Ref<SceneObject> trident = TridentGo;
    if (!trident)
        co_return;
    const Vec3 start = trident->Position();
    AimAt(*trident, BossTargetTransform());
    for (float t = 0; t < FlightSeconds;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        const Ref<SceneObject> mark = BossTargetTransform();
        if (!mark || !trident)
            co_return;
        // The start is fixed and the mark is read anew each frame, so at half a second the trident
        // is halfway to where the boss is now. Paused frames leave t alone.
        trident->SetPosition(Lerp(start, mark->Position(), t / FlightSeconds));
        co_await EndOfFrame();
        t += Time::Delta();
    }
    const Ref<SceneObject> mark = BossTargetTransform();
    if (!mark || !trident)
        co_return;
    trident->SetParent(mark.Get(), Keep::WorldPose);
    // The last step of the loop falls short of t = 1, so the remaining gap is closed here by
    // zeroing the pose under the new parent.
    trident->SetLocalPosition(Vec3(0));
    trident->SetLocalRotation({});
    // Left in place, the aim component would go on turning the trident and undo the zeroed
    // rotation.
    if (LookAtTarget* aim = trident->Get<LookAtTarget>())
        Destroy(aim);
}

} // namespace skerrow
