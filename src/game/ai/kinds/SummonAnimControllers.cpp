/*
 * Carries out a summon's attacks: it turns the body, finds and strikes enemies, plays effects and
 * holds the animator still while waves or breath last. The base controller finds the summon among
 * its parents and hears its attacks start and end. Melee over several frames runs from
 * StartMeleeOverFrames through MeleeOverFrames and CheckHitsAt to Strike, with HitEnts remembering
 * who was struck; ranged attacks go to AttackBehavior by index. Entity, AttackBehavior and the
 * transforms may be missing, in which case the steps that need them are skipped or fall back.
 */
#include "game/ai/kinds/SummonAnimControllers.h"

#include "engine/animation/Aiming.h"
#include "engine/animation/ClipMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Summons.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

namespace {

constexpr float SmashEffectHeight = 0.1f;
constexpr float IcePitchLow = 0.75f;
constexpr float IcePitchHigh = 1.25f;
constexpr float RoarTurnSpeed = 4;
/// Where the head rests once a breath is over.
constexpr Vec3 HeadRest{0, 0, 4};
constexpr int HeadFollowChild = 1;

void ShakeCamera() {
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        camera->CameraShake();
}

} // namespace

REFLECT(SummonAnimControllerBase, Component, FIELDS(AttackBehavior), OPERATIONS(StartMeleeAttack));
REFLECT(KumataAnimController, SummonAnimControllerBase,
        FIELDS(GroundSmashTransform, LeftHandTransform, RightHandTransform),
        OPERATIONS(GroundSmash, LeftHandMeleeAttack, RightHandMeleeAttack));
REFLECT(SkeletonKingAnimController, SummonAnimControllerBase, FIELDS(WeaponTransform, IceClip, IceParticle),
        OPERATIONS(GroundSmash, RightHandMeleeAttack));
REFLECT(FrozenwindAnimController, SummonAnimControllerBase, FIELDS(WavesSound),
        OPERATIONS(SpawnProjectile, TidalWave, StartRotation));
REFLECT(TRexAnimController, SummonAnimControllerBase,
        FIELDS(BiteTransform, HeadLookTransform, HeadSplineMovePrefab, AimConstraintComp),
        OPERATIONS(StartRotation, StartBreathAttack, StopBreathAttack));

void SummonAnimControllerBase::OnCreate() {
    AnimatorComp = Self().GetInChildren<ClipMachine>(Inactive::Include);
    HitEnts.clear();
    Entity = Self().GetInParents<BrinkoFriend_Summon>(Inactive::Include);
    if (Entity)
        Entity->OnKill().Add(this, &SummonAnimControllerBase::OnSummonKilled);
    GameManager::OnPauseToggled.Add(this, &SummonAnimControllerBase::OnPauseToggled);
}

// Listening from enabling rather than from waking lets a controller that was switched off and on again go on playing.
void SummonAnimControllerBase::OnEnable() {
    if (!Entity)
        return;
    Entity->OnStartAttack.Add(this, &SummonAnimControllerBase::OnStartAttack);
    Entity->OnEndAttack.Add(this, &SummonAnimControllerBase::OnEndAttack);
}

void SummonAnimControllerBase::OnDisable() {
    if (!Entity)
        return;
    Entity->OnStartAttack.Remove(this, &SummonAnimControllerBase::OnStartAttack);
    Entity->OnEndAttack.Remove(this, &SummonAnimControllerBase::OnEndAttack);
}

void SummonAnimControllerBase::OnPauseToggled(bool paused, int) {
    SetAnimatorSpeed(paused ? 0 : 1);
}

void SummonAnimControllerBase::SetAnimatorSpeed(float speed) {
    if (AnimatorComp)
        AnimatorComp->Speed = speed;
}

void SummonAnimControllerBase::OnStartAttack() {
    FaceTowards(Entity && Entity->CurrentTarget ? &Entity->CurrentTarget->GetTransform() : nullptr);
}

void SummonAnimControllerBase::OnEndAttack() {
    HitEnts.clear();
    StopFacing();
}

void SummonAnimControllerBase::StartMeleeAttack(int numFrames) {
    StartMeleeOverFrames(numFrames, nullptr);
}

void SummonAnimControllerBase::StartMeleeOverFrames(int numFrames, Ref<SceneObject> point) {
    StartRoutine(MeleeOverFrames(numFrames, std::move(point)));
}

// numFrames is counted inclusively from zero: 5 gives six checks, on frames 0 to 5. Frames spent
// paused are not counted, and the swing breaks off once the summon's health falls below 1. The
// list of struck enemies is emptied at the start and not between frames, so an enemy in reach on
// several frames of a swing is struck once.
Routine SummonAnimControllerBase::MeleeOverFrames(int numFrames, Ref<SceneObject> point) {
    HitEnts.clear();
    for (int frame = 0; Entity && Entity->Health() >= 1 && frame <= numFrames; ++frame) {
        co_await GameManager::WhilePaused();
        if (point)
            CheckHitsAt(point->Position());
        else
            MeleeAttack();
        co_await EndOfFrame();
    }
}

void SummonAnimControllerBase::MeleeAttack() {
    if (Entity)
        CheckHitsAt(Entity->Self().Position());
}

void SummonAnimControllerBase::CheckHitsAt(Vec3 point) {
    if (!AttackBehavior)
        return;
    // Reach is measured from the flattened point, so that a raised hand or jaw loses none of it to
    // height.
    const Vec3 ground = Flat(point);
    for (Collider* collider :
         Physics::OverlapSphere(ground, AttackBehavior->AttackRange.RangeEnd, ENEMY_LAYER_MASK, MostChecked)) {
        if (!collider || collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(*collider);
        if (!target || target->Health() <= 0 || !target->IsTargetable() || Contains(HitEnts, target->InstanceID()))
            continue;
        // An enemy with several colliders can turn up more than once in one sweep; noting it here
        // lets only the first of them strike.
        HitEnts.push_back(target->InstanceID());
        Strike(*target, ground);
    }
}

// Knockback, damage and status effects are independent: a damage draw of 0 skips Hit, yet the push
// and the effects are still tried. The hit effect is shown at the centre of the check, not at the
// target.
void SummonAnimControllerBase::Strike(IDamageable& target, Vec3 point) const {
    const StatusEffectList& effects = AttackBehavior->StatusEffects;
    if (const auto knockback = StatusEffect::GetEffectByType(effects, E_STATUS_EFFECT::KNOCKBACK);
        knockback && knockback->Knockback > 0)
        target.AddImpulse(DirectionToFlat(point, target.GetDamageTargetPosition()) * knockback->Knockback, point);
    if (const int damage = AttackBehavior->DamageRange().GetRandom(); damage > 0)
        target.Hit(damage);
    StatusEffect::TryApplyStatusEffects(&target, effects);
    BrinkoObjectManager::Instance->PlayVFX(AttackBehavior->OnHitVFX, point);
    PlaySoundEffect(AttackBehavior->OnHitSFX);
}

// Stops any earlier turning first, so that two LookAtTarget components do not pull at the body at
// once. A null target therefore just ends the turning, and without a speed the component keeps its
// own.
void SummonAnimControllerBase::FaceTowards(SceneObject* target, std::optional<float> speed) {
    StopFacing();
    if (!Entity || !target)
        return;
    auto& look = Entity->Self().Add<LookAtTarget>();
    look.Target = target;
    if (speed)
        look.Speed = *speed;
}

// Removal is immediate, because FaceTowards adds a new component right after it.
void SummonAnimControllerBase::StopFacing() {
    if (Entity)
        for (const auto& look : Entity->Self().GetAllInChildren<LookAtTarget>(Inactive::Include))
            DestroyNow(look.Get());
}

void KumataAnimController::GroundSmash() {
    ShakeCamera();
    PlaySoundEffect(E_GAME_SFX::BOSS_SHARK_GROUND_POUND, 1, true);
    if (GroundSmashTransform) {
        const Vec3 splash = WithY(GroundSmashTransform->Position(), SmashEffectHeight);
        BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::SPLASH_RING_GROW, splash);
        BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::AIR_SPLASH_BIG, splash);
    }
    PlaySoundEffect(E_GAME_SFX::SHARK_GROUND_SMASH);
    // Enemies struck by an earlier swing can be hit again by the smash, which checks once rather
    // than over frames.
    HitEnts.clear();
    if (GroundSmashTransform)
        CheckHitsAt(GroundSmashTransform->Position());
}

void KumataAnimController::LeftHandMeleeAttack(int numFrames) {
    // If the hand is not set, the frames fall back to MeleeAttack, which checks around the summon
    // itself.
    StartMeleeOverFrames(numFrames, LeftHandTransform);
}

void KumataAnimController::RightHandMeleeAttack(int numFrames) {
    StartMeleeOverFrames(numFrames, RightHandTransform);
}

void SkeletonKingAnimController::GroundSmash() {
    ShakeCamera();
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlaySingleClip(IceClip, 1, true, IcePitchLow, IcePitchHigh);
    PlaySoundEffect(E_GAME_SFX::SHARK_GROUND_SMASH);
    HitEnts.clear();
    // Centred on the summon, not on the weapon that the right hand swing follows.
    MeleeAttack();
    if (IceParticle)
        IceParticle->Play();
}

void SkeletonKingAnimController::RightHandMeleeAttack(int numFrames) {
    StartMeleeOverFrames(numFrames, WeaponTransform);
}

void FrozenwindAnimController::SpawnProjectile() {
    if (WavesSound)
        WavesSound->Play();
    BrinkoDebug::Log("SpawnProjectile!");
    if (AttackBehavior && Entity)
        AttackBehavior->Attack(0, *Entity, Entity->CurrentTarget.Get());
    // The clip freezes on this frame while the waves flow, and EndWaves sets it going again.
    SetAnimatorSpeed(0);
    // Ends the timer of earlier waves, which would otherwise cut the new ones short.
    RemovePauseableEvent(WavesEvent);
    WavesEvent = InvokePauseable(this, &FrozenwindAnimController::EndWaves, WaveHoldSeconds);
}

void FrozenwindAnimController::EndWaves() {
    // An empty event tells OnEndAttack that no waves are flowing, so it goes back to the base
    // handling.
    WavesEvent = nullptr;
    SetAnimatorSpeed(1);
    StopFacing();
    if (WavesSound)
        WavesSound->Stop();
}

// Its clip may end while the waves it started still flow; their end stops the turning.
void FrozenwindAnimController::OnEndAttack() {
    if (WavesEvent)
        HitEnts.clear();
    else
        SummonAnimControllerBase::OnEndAttack();
}

void FrozenwindAnimController::TidalWave() {
    if (AttackBehavior && Entity)
        AttackBehavior->Attack(1, *Entity, Entity->CurrentTarget.Get());
}

void TRexAnimController::OnCreate() {
    SummonAnimControllerBase::OnCreate();
    AimConstraintComp = Self().GetInChildren<WeightedAim>(Inactive::Include);
    // At weight 0 the aim has no say, and the clip alone moves the head until a breath blends it
    // in.
    if (AimConstraintComp)
        AimConstraintComp->Weight = 0;
}

void TRexAnimController::MeleeAttack() {
    if (AimConstraintComp)
        AimConstraintComp->Weight = 0;
    // Without a bite point nothing is struck; there is no fallback to the summon's position.
    if (BiteTransform)
        CheckHitsAt(BiteTransform->Position());
}

void TRexAnimController::StartRotation() {
    const Ref<Ship> player = GameManager::GetPlayer();
    FaceTowards(player ? &player->Self() : nullptr, RoarTurnSpeed);
}

Vec3 TRexAnimController::BreathAimPoint() const {
    const Vec3 player = GameManager::GetPlayerPosition();
    if (!Entity)
        return player;
    const SceneObject& body = Entity->Self();
    // A player nearer than NearestBreath is not aimed at directly: the breath goes to a point
    // BreathAhead in front of the body instead.
    return DistanceTo(body, player) < NearestBreath ? body.Position() + body.Forward() * BreathAhead : player;
}

void TRexAnimController::StartBreathAttack() {
    StopFacing();
    if (!Entity)
        return;
    if (HeadSplineMovePrefab && HeadLookTransform) {
        SceneObject& sweep = SpawnCopy(*HeadSplineMovePrefab, Flat(BreathAimPoint()), Entity->Self().Rotation());
        sweep.Add<DestroyAfterDelay>();
        // The head target rides on the sweep's second child, index 1, so a sweep with fewer than
        // two children leaves it where it was. StopBreathAttack puts it back under the summon.
        if (sweep.ChildCount() > HeadFollowChild) {
            HeadLookTransform->SetParent(&sweep.Child(HeadFollowChild));
            ResetTransform(*HeadLookTransform, true);
        }
    }
    StartRoutine(BlendAim(0, 1, false));
    if (AttackBehavior)
        AttackBehavior->Attack(0, *Entity, Entity->CurrentTarget.Get());
    SetAnimatorSpeed(0);
    InvokePauseable(this, [this] { SetAnimatorSpeed(1); }, BreathHoldSeconds);
}

void TRexAnimController::StopBreathAttack() {
    if (HeadLookTransform && Entity)
        HeadLookTransform->SetParent(&Entity->Self());
    StartRoutine(BlendAim(1, 0, true));
}

Routine TRexAnimController::BlendAim(float from, float to, bool resetHead) {
    // A quarter of the way through, a blend from 1 to 0 stands at 1 + 0.25 * (0 - 1) = 0.75. Time
    // spent paused does not advance it.
    for (float time = 0; time <= AimBlendSeconds; time += Time::Delta()) {
        co_await GameManager::WhilePaused();
        if (AimConstraintComp)
            AimConstraintComp->Weight = from + std::clamp(time / AimBlendSeconds, 0.f, 1.f) * (to - from);
        co_await NextFrame();
    }
    // The loop ends on time passed, not on a full weight, so the end value is set outright.
    if (AimConstraintComp)
        AimConstraintComp->Weight = to;
    // Moved only once the aim has faded out, so that the head does not follow the jump.
    if (resetHead && HeadLookTransform)
        HeadLookTransform->SetLocalPosition(HeadRest);
}

} // namespace skerrow
