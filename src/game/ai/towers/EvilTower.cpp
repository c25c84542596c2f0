/*
 * Runs the evil tower's eye and its two attacks. The eye turns after the ship in the late update.
 * The beam starts when its object is enabled, moves its end towards the ship while the game is
 * unpaused and deals area damage on a timer; switching it off also detaches it and sends it back
 * to its pool after a rest. The ground attack starts ten row routines that share one counter, and
 * its main routine waits for that counter to reach zero before it rests and clears itself away.
 */
#include "game/ai/towers/EvilTower.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/attacks/EvilTowerAttacks.h"
#include "game/core/data/TimedActions.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/SplashDamage.h"

namespace skerrow {
namespace {

constexpr float EyeTurnRate = 2;
constexpr float BeamWaterLevel = 0.01f;
constexpr float BeamRestSeconds = 5;

constexpr float RowRadius = 3;
// Ten rows at 36 degrees close the full circle, so this and NumRows have to change together.
constexpr float RowAngle = 36;
constexpr float MarkSeconds = 3;
constexpr float SpikeSeconds = 2.35f;
constexpr float SpikeAfterSeconds = 3;
constexpr float RestSeconds = 5;

} // namespace

REFLECT(EvilEyeLookAtPlayer, Component, FIELDS(EyeTransform));
REFLECT(EvilTowerBeamAttack, Component, FIELDS(FollowSpeed, Beam, BeamEnd, SoundComp, SplashDamage),
        OPERATIONS(TurnOn, TurnOff, OnAttackOutOfRange, OnUnaggroed));
REFLECT(EvilTowerGroundAttack, SendCollisionMessage);

void EvilEyeLookAtPlayer::OnFirstFrame() {
    FollowTarget = &SceneObject::Create("FollowTarget");
}

void EvilEyeLookAtPlayer::OnDestroy() {
    if (FollowTarget)
        Destroy(*FollowTarget);
}

void EvilEyeLookAtPlayer::OnLateUpdate() {
    Ref<Ship> player;
    if (!FollowTarget || !EyeTransform || !GameManager::IsPlayerAlive(player))
        return;
    const Vec3 eye = EyeTransform->Position();
    // Placing the follow point at the eye's own height keeps the heading level, so the eye turns
    // without tipping down at the ship.
    FollowTarget->SetPosition(WithY(player->Self().Position(), eye.y));
    const Vec3 heading = FollowTarget->Position() - eye;
    // A ship straight below leaves almost no level heading to face, so the eye keeps its rotation.
    if (Length(heading) > 0.001f)
        EyeTransform->SetRotation(
            Slerp(EyeTransform->Rotation(), Facing(heading), Clamp01(EyeTurnRate * Time::Delta())));
}

void EvilTowerBeamAttack::OnCreate() {
    TransComp = &Self();
    GameManager::OnPlayerKilled.Add(this, &EvilTowerBeamAttack::TurnOff);
}

void EvilTowerBeamAttack::OnEnable() {
    ListenToTower(Self().GetInParents<BrinkoAIEntity>());
    TurnOn();
    // Starts a full interval, so a beam just enabled does not burn at once; with no behaviour set,
    // the timer keeps its value.
    DamageTimer = AttackBehavior ? AttackBehavior->DamageInterval : DamageTimer;
}

void EvilTowerBeamAttack::ListenToTower(IBrinkoAI* tower) {
    // Leaving the old tower first keeps this to one subscription at most, and passing null just
    // unsubscribes.
    if (Tower)
        Tower->OnKill().Remove(this, &EvilTowerBeamAttack::TurnOff);
    Tower = tower;
    if (Tower)
        Tower->OnKill().Add(this, &EvilTowerBeamAttack::TurnOff);
}

void EvilTowerBeamAttack::TurnOn() {
    isBeamOn = true;
    // The end and the ribbon's points are brought up to date before the beam shows, or it could
    // appear along its old line.
    Track();
    if (Beam && !Beam->Self().IsActive())
        Beam->Self().SetActive(true);
    if (BeamEnd && !BeamEnd->IsPlaying())
        BeamEnd->Play();
    if (SoundComp && !SoundComp->IsPlaying())
        SoundComp->Play();
}

void EvilTowerBeamAttack::OnUpdate() {
    if (GameManager::GameIsPaused() || !GameManager::IsPlayerAlive())
        return;
    Track();
    DamageTimer -= Time::Delta();
    if (DamageTimer <= 0 && isBeamOn) {
        DamageTimer = AttackBehavior ? AttackBehavior->DamageInterval : 1;
        DealDamage();
    }
}

void EvilTowerBeamAttack::Track() {
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!player || !BeamEnd || !TransComp)
        return;
    SceneObject& end = BeamEnd->Self();
    const float speed = FollowSpeed ? FollowSpeed->Value : 1;
    const Vec3 to = player->GetDamageTargetPosition();
    const Vec3 from = end.Position();
    const Vec3 step = to - from;
    const float most = speed * Time::Delta();
    // Covers at most speed times frame time: 5 units a second over 0.02 seconds is 0.1. Closer
    // than that, it lands on the ship's point, which also avoids normalizing a zero step.
    const Vec3 moved = Length(step) <= most ? to : from + Normalized(step) * most;
    end.SetPosition(WithY(moved, BeamWaterLevel));
    if (Beam)
        Beam->Points = {TransComp->Position(), end.Position()};
}

void EvilTowerBeamAttack::DealDamage() {
    if (!AttackBehavior || !SplashDamage || !BeamEnd)
        return;
    const Vec3 point = BeamEnd->Self().Position();
    for (const Ref<IDamageable>& target : DoSplashDamage::GetDamageables(point, AttackBehavior->DamageRadius,
                                                                         GetInvertedTargetLayerMask(Self().Layer()))) {
        if (!target || target->IsDead())
            continue;
        BrinkoAudioManager::SFXManager->PlaySFX(AttackBehavior->OnHitSFX);
        const Ref<CapsuleCollider> hull = target->GetDamageCollider();
        target->PlayFollowVFX(AttackBehavior->OnHitVFX,
                              hull ? hull->ClosestPoint(point) : target->GetDamageTargetPosition(), Quat());
        target->Hit(AttackBehavior->DamageRange().GetRandom(), true, true, true);
    }
}

void EvilTowerBeamAttack::TurnOff() {
    isBeamOn = false;
    if (Beam && Beam->Self().IsActive())
        Beam->Self().SetActive(false);
    if (BeamEnd && BeamEnd->IsPlaying())
        BeamEnd->Stop();
    if (SoundComp && SoundComp->IsPlaying())
        SoundComp->Stop();
    // Unheard, an earlier tower's death would cut this beam off while it serves another.
    ListenToTower(nullptr);
    // A detached beam has already been sent off, so a second call, as when the ship dies soon
    // after the tower, schedules no second stash.
    if (!Self().Parent())
        return;
    // Off, it has nothing left to do before it goes back to its pool.
    Self().SetParent(nullptr);
    Self().SetActive(false);
    InvokePauseable(StashLater(Self()), BeamRestSeconds);
}

void EvilTowerGroundAttack::Attack(IntRange numMarks, float spacing, float delay) {
    StartRoutine(RunRows(numMarks, spacing, delay));
}

Routine EvilTowerGroundAttack::RunRows(IntRange numMarks, float spacing, float delay) {
    for (int i = Self().ChildCount() - 1; i >= 0; --i)
        Destroy(Self().Child(i));
    // Set before a row starts: a row with no marks may finish without waiting, and its decrement
    // has to count.
    Running = NumRows;
    const Vec3 centre = Self().Position();
    for (int i = 0; i < NumRows; ++i) {
        SceneObject& source = SceneObject::Create(fmt::format("Child_{}", i), &Self());
        source.SetLocalPosition({});
        source.SetPosition(WaterLevel(source.Position()));
        const float angle = glm::radians(i * RowAngle);
        // Row 1, at 36 degrees, aims about 2.43 along x and 1.76 along z from the centre. The
        // radius just fixes a direction; the distance between marks comes from spacing.
        const Vec3 aim{centre.x + RowRadius * std::cos(angle), 0.01f, centre.z + RowRadius * std::sin(angle)};
        source.SetRotation(Facing(aim - source.Position()));
        StartRoutine(Row(&source, numMarks.GetRandom(), spacing, delay));
    }
    co_await Until([this] { return Running == 0; });
    co_await GameManager::WhilePaused();
    co_await RealSeconds(RestSeconds);
    StashOrDestroy(Self());
}

Routine EvilTowerGroundAttack::Row(Ref<SceneObject> source, int marks, float spacing, float delay) {
    Vec3 point = Self().Position();
    // Waits between marks are whole seconds.
    const float wait = static_cast<float>(RoundToInt(delay));
    for (int i = 0; i < marks; ++i) {
        co_await GameManager::WhilePaused();
        // Steps before marking: 4 marks 2 apart lie at 2, 4, 6 and 8 from the centre, and the
        // spike comes up at 8.
        if (source)
            point += source->Forward() * spacing;
        if (const Ref<ParticleEmitter> mark =
                BrinkoObjectManager::Instance->GetVFX(E_POOL_VFX::EVIL_ATTACK_INDICATOR)) {
            mark->Self().SetPosition(WaterLevel(point));
            mark->Self().SetActive(true);
            Stash(mark, MarkSeconds);
        }
        co_await RealSeconds(wait);
    }
    if (const Ref<ParticleEmitter> spike = BrinkoObjectManager::Instance->GetVFX(E_POOL_VFX::EVIL_ATTACK_SPIKE)) {
        SceneObject& object = spike->Self();
        object.SetParent(&Self());
        object.SetPosition(point);
        const Ref<Collider> collider = object.GetInChildren<Collider>(Inactive::Include);
        // The timed step below switches it off, so a spike taken again from the pool needs it on
        // once more.
        if (collider)
            collider->SetEnabled(true);
        object.SetActive(true);
        OnDamagerSpawned.Raise(object);
        // The collider goes off after 2.35 seconds, but the spike stays 3 more before it is
        // stashed, 5.35 in all.
        InvokePauseable(
            this,
            [collider, spike] {
                if (collider)
                    collider->SetEnabled(false);
                InvokePauseable(StashLater(spike), SpikeAfterSeconds);
            },
            SpikeSeconds);
    }
    // Counts down even when the pool gave no spike; otherwise RunRows would wait forever.
    --Running;
}

void EvilTowerGroundAttack::OnDisable() {
    SendCollisionMessage::OnDisable();
    // The object may be pooled and used again, and listeners left here would also hear the next
    // user's spikes.
    OnDamagerSpawned.Clear();
}

} // namespace skerrow
