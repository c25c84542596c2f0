/*
 * Carries out what a unit's clips ask for and keeps its clip machine in step with the unit.
 * OnCreate finds the owner and the machine, and OnUpdate feeds the machine its speed and the
 * "IsMoving" flag. Clip events call the public operations: both melee events meet in
 * ProcessMeleeAttack, which gathers colliders and hands each to HitDamageable and
 * BreakDestructable. HitEnts is shared by those two and lasts for one strike, so a target with
 * several colliders is hit once. The lava variants add summoning and a thrown shot, which stop
 * once their owner is dead.
 */
#include "game/bosses/BrinkoAnimator.h"

#include "engine/animation/ClipMachine.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/StatusEffect.h"
#include "game/world/props/DestructableObject.h"

namespace skerrow {
namespace {

constexpr float AreaStrikeRadius = 3;
// The limit counts colliders, not targets, so one target with several colliders uses up several
// places.
constexpr int MostStruck = 50;
constexpr float StrikeImpulse = 5;
/// Every third summon is a monster, after the first: whip, whip, monster, whip, whip, monster.
constexpr int MonsterEvery = 3;

} // namespace

REFLECT(BrinkoAnimator, Component,
        FIELDS(DamageRange, AttackDistance, AttackRadius, AnimationStartClips, AttackClips, DeathSound,
               DeathSoundVolume, OnMeleeAttack),
        OPERATIONS(MeleeHit, MeleeHitAOE, OnAnimationStarted, PlayDeathSound));
REFLECT(BrinkoAnimator_LavaMonster, BrinkoAnimator,
        FIELDS(SummonRange, TentacleWhipPrefab, TentacleMonsterPrefab, SummonClips), OPERATIONS(Summon, OnAggroed));
REFLECT(BrinkoAnimator_LavaTentacle, BrinkoAnimator, FIELDS(ProjectileBehavior), OPERATIONS(SpawnProjectile));

// Without an owner the rest is skipped, and OnUpdate then does nothing for this unit.
void BrinkoAnimator::OnCreate() {
    TransComp = &Self();
    AnimatorComp = Self().GetInChildren<ClipMachine>(Inactive::Include);
    Owner = GetBrinkoAI(Self());
    if (!Owner)
        return;
    Owner->OnKill().Add(this, &BrinkoAnimator::OnOwnerKilled);
    // The unit's first attack overrides the DamageRange set in the fields. That field's own value
    // counts only for a unit whose attack list is empty or starts with an unset entry.
    const auto& attacks = Owner->GetAttackBehaviors();
    if (!attacks.empty() && attacks.front())
        DamageRange = attacks.front()->DamageRange();
}

void BrinkoAnimator::OnUpdate() {
    if (!GameManager::Instance() || !Owner || !AnimatorComp)
        return;
    const Ref<Body> body = Owner->RigidbodyComponent();
    if (!body)
        return;
    // Set before the movement test and on each update, so the clips freeze on pause and run on
    // from the same pose after it.
    AnimatorComp->Speed = GameManager::GameIsPaused() ? 0 : 1;
    // A kinematic body, or a unit under the STOP effect, counts as standing still whatever its
    // velocity says.
    const bool moving = !body->IsKinematic && Length(body->Velocity) > 0 &&
                        !StatusEffect::TargetHasStatusEffect(AnimatorComp->Self(), E_STATUS_EFFECT::STOP);
    AnimatorComp->SetBool("IsMoving", moving);
}

void BrinkoAnimator::OnOwnerKilled() {
    if (AnimatorComp)
        AnimatorComp->SetTrigger("Dead");
}

// An empty list returns before a clip is drawn, so a unit without sounds needs no special care
// from the callers.
void BrinkoAnimator::PlayOneOf(const std::vector<AudioClip>& clips) const {
    const Ref<InGameCamera> camera = InGameCamera::Instance();
    if (clips.empty() || !camera || !AnimatorComp ||
        !IsOnScreen(camera->CameraComp.Get(), AnimatorComp->Self().Position(), 0))
        return;
    BrinkoAudioManager::SFXManager->PlaySingleClip(clips[Random.Int(0, static_cast<int>(clips.size()))]);
}

void BrinkoAnimator::OnAnimationStarted() {
    PlayOneOf(AnimationStartClips);
}

void BrinkoAnimator::PlayDeathSound() {
    BrinkoAudioManager::SFXManager->PlaySingleClip(DeathSound, DeathSoundVolume);
}

// The strike is a sphere in front of the unit. With the default distance of 1 and radius of 1 it
// reaches from the unit's own position to 2 units ahead.
void BrinkoAnimator::MeleeHit() {
    ProcessMeleeAttack(TransComp->Position() + TransComp->Forward() * AttackDistance, AttackRadius);
}

void BrinkoAnimator::MeleeHitAOE() {
    ProcessMeleeAttack(TransComp->Position(), AreaStrikeRadius);
}

// The event and the attack sound come before the search, so a strike that hits nothing still
// raises and sounds.
void BrinkoAnimator::ProcessMeleeAttack(Vec3 centre, float radius) {
    OnMeleeAttack.Raise();
    // Emptied at the start of each strike; otherwise a target hit once could never be hit again by
    // this unit.
    HitEnts.clear();
    PlayOneOf(AttackClips);
    const Found<Collider*> struck =
        Physics::OverlapSphere(Flat(centre), radius, FRIENDLY_LAYER_MASK | DESTRUCTABLE_LAYER_MASK, MostStruck);
    for (Collider* collider : struck) {
        // Triggers are skipped, so a strike lands only on solid colliders.
        if (!collider || collider->IsTrigger)
            continue;
        HitDamageable(*collider, centre);
        BreakDestructable(*collider, centre);
    }
}

void BrinkoAnimator::HitDamageable(Collider& collider, Vec3 centre) {
    const Ref<IDamageable> target = GetDamageable(collider.Self());
    // Targets with less than 1 health are left alone, as are those that can't be targeted.
    if (!target || target->Health() < 1 || !target->IsTargetable() || Contains(HitEnts, target.Id()))
        return;
    // Noted down before the hit, so the target's next collider in the same strike is turned away
    // by the test above.
    HitEnts.push_back(target.Id());
    target->Hit(DamageRange.GetRandom(), true, true, true);
    if (const Ref<CapsuleCollider> hull = target->GetDamageCollider())
        BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::WOOD_PLANKS, hull->ClosestPoint(TransComp->Position()));
    BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::IMPACT_THUD, 1, false, true);
    // Both ends are flattened first, so the push runs along the water and away from the strike's
    // centre, not from the unit.
    const Vec3 push = DirectionToFlat(Flat(centre), Flat(target->GetDamageTargetPosition()));
    target->AddImpulse(push * StrikeImpulse, centre);
}

void BrinkoAnimator::BreakDestructable(Collider& collider, Vec3 centre) {
    const Ref<DestructableObject> prop = GetDestructableObject(collider.Self());
    if (!prop || Contains(HitEnts, prop->Self().InstanceId()))
        return;
    HitEnts.push_back(prop->Self().InstanceId());
    // Must be set before Kill, so that the prop is already marked as giving no rewards when it
    // breaks.
    prop->GiveRewards = false;
    prop->Kill();
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::WOOD_PLANKS, centre);
    BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::IMPACT_THUD, 1, false, true);
}

void BrinkoAnimator_LavaMonster::Summon() {
    if (!Owner || Owner->IsDead())
        return;
    // NumSummoned is the count before this summon. At 0 and 1 the result is a whip, at 2 it is a
    // monster because 3 divides by MonsterEvery, and at 5 a monster again.
    const bool monster = NumSummoned >= 1 && (NumSummoned + 1) % MonsterEvery == 0;
    const Ref<BrinkoAIEntity> original = monster ? TentacleMonsterPrefab : TentacleWhipPrefab;
    if (!original)
        return;
    if (!SummonClips.empty())
        BrinkoAudioManager::SFXManager->PlaySingleClip(
            SummonClips[Random.Int(0, static_cast<int>(SummonClips.size()))]);
    const Vec3 place = Flat(TransComp->Position() + TransComp->Forward() * SummonRange.GetRandom());
    // The tentacle becomes a sibling of the monster, not its child, so it stays where it rose when
    // the monster moves on.
    SpawnCopy(original->Self(), place, Quat(), Owner->GetTransform().Parent());
    ++NumSummoned;
}

void BrinkoAnimator_LavaTentacle::SpawnProjectile() {
    if (!ProjectileBehavior || !Owner || Owner->IsDead())
        return;
    // The shot goes to the target the unit has at the moment of the clip's event. If that target
    // is gone or dead by then, nothing is thrown.
    IDamageable* target = Owner->BehaviorInfo->TargetAttack.Get();
    if (target && !target->IsDead())
        ProjectileBehavior->Attack(0, *Owner, target);
}

} // namespace skerrow
