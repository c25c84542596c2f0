/*
 * Drives a boss that stands still and alternates timed bouts of attacks with stuns. Aggro starts
 * BattleTick, which awaits Attack and then Stun for as long as the dragon is active, alive and
 * aggroed. The attack routines only choose a moment and set a trigger on the clip machine; the
 * bite, the spit and the beam themselves come from the controller's methods, which the clips call
 * as events. CanAttack is the gate between the two halves: Stun closes it and a delayed timer
 * opens it again. UnAggro ends the routines and makes the dragon untargetable.
 */
#include "game/bosses/kinds/BrinkoBoss_WaterDragon.h"

#include "engine/animation/ClipMachine.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/Companions.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {
namespace {

constexpr int MostColliders = 20;
constexpr float MeleePeriod = 0.01f;
constexpr float FirstAttackDelay = 2;
constexpr float PauseAfterAttack = 1;
constexpr float DeathSplashHeight = 0.01f;
constexpr int BodyEffectsChild = 2, ScalesChild = 0;

// Lets a band in plain units be compared with a squared distance, which saves the root. A band of
// 1 to 2 becomes 1 to 4, so a player 1.5 away, at 2.25 squared, is inside. Both ends must be zero
// or more, or their order could flip.
FloatRange Squared(FloatRange band) {
    return {band.RangeStart * band.RangeStart, band.RangeEnd * band.RangeEnd};
}

} // namespace

REFLECT(WaterDragonAnimController, Component,
        FIELDS(HeadTransform, MeleeRange, MeleeDamage, RangedWeapon, BeampWeapon, Entity, Holder),
        OPERATIONS(StartMelee, StopMelee, InstantMelee, SpawnProjectiles, StartBeamAttack, StopBeamAttack));
REFLECT(BrinkoBoss_WaterDragon, BrinkoBoss,
        FIELDS(BeamRange, SpitRange, AttackTimeRange, StunTimeRange, DamageRange, StatusEffects));

// The controller.

void WaterDragonAnimController::OnCreate() {
    // Has to be taken before OnEnable first overwrites MeleeDamage with the scaled value.
    AuthoredMeleeDamage = MeleeDamage;
}

void WaterDragonAnimController::OnEnable() {
    HitEnts.clear();
    StopMelee();
    StopBeamAttack();
    if (!Entity)
        Entity = GetBrinkoAI(Self());
    // From the template's value every time, so that disabling and enabling never scales it twice.
    MeleeDamage = BrinkoStatics::ScaleBossDamage(AuthoredMeleeDamage);
    if (!Entity)
        return;
    if (RangedWeapon)
        RangedWeapon->Initialize(*Entity);
    if (BeampWeapon)
        BeampWeapon->Initialize(*Entity);
}

void WaterDragonAnimController::StartMelee() {
    // Drops a check that is still running, so that two never overlap, and empties HitEnts, so that
    // a new bite can hurt those the last one struck.
    StopMelee();
    BasicHitCheck = InvokePauseable(this, &WaterDragonAnimController::MeleeHitCheck, MeleePeriod, true);
}

void WaterDragonAnimController::StopMelee() {
    RemovePauseableEvent(BasicHitCheck);
    BasicHitCheck = nullptr;
    HitEnts.clear();
}

void WaterDragonAnimController::InstantMelee() {
    MeleeHitCheck();
}

void WaterDragonAnimController::MeleeHitCheck() {
    if (!HeadTransform)
        return;
    // The sphere is centred on the flattened position of the head, so the head's height during the
    // clip doesn't shift the reach.
    const Vec3 at = Flat(HeadTransform->Position());
    for (Collider* collider : Physics::OverlapSphere(at, MeleeRange, FRIENDLY_LAYER_MASK, MostColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(collider->Self());
        if (!target || Contains(HitEnts, target->InstanceID()))
            continue;
        // The check runs every hundredth of a second during a bite, and one target may own several
        // colliders. Listing the target by its id before it is hit keeps the damage to once per
        // target until StopMelee empties the list.
        HitEnts.push_back(target->InstanceID());
        // With no damage set the bite still shows its splinters and sounds.
        if (MeleeDamage > 0)
            target->Hit(MeleeDamage, true, true, true);
        BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::WOOD_PLANKS, at);
        BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::BOSS_WATER_DRAGON_BITE);
    }
}

void WaterDragonAnimController::SpawnProjectiles() {
    if (RangedWeapon && Entity)
        RangedWeapon->Attack(0, *Entity, GameManager::GetPlayer().Get());
}

void WaterDragonAnimController::StartBeamAttack() {
    if (!BeampWeapon || !Entity)
        return;
    const Ref<Projectile_Particle> beam = BeampWeapon->Attack(*Entity, GameManager::GetPlayer().Get());
    if (!beam)
        return;
    // Back to its pool once it has poured, whether the clip stops it or its time runs out.
    beam->StashWhenSpent();
    if (!Holder)
        return;
    beam->Self().SetParent(Holder.Get());
    ResetTransform(beam->Self(), true);
}

void WaterDragonAnimController::StopBeamAttack() {
    const Ref<CapsuleCollider> body = Entity ? Entity->GetDamageCollider() : nullptr;
    if (!body)
        return;
    // The emitters are found by name below the damage collider, not through a kept beam. One
    // without "water" in its name plays on.
    for (ParticleEmitter* emitter : body->Self().GetAllInChildren<ParticleEmitter>(Inactive::Include))
        if (ToLowerContains(emitter->Self().Name, "water"))
            emitter->Stop();
}

// The dragon.

void BrinkoBoss_WaterDragon::OnCreate() {
    BrinkoBoss::OnCreate();
    AnimatorComp = Self().GetInChildren<ClipMachine>(Inactive::Include);
    ElmosFire = Self().GetInChildren<StElmosFire>(Inactive::Include);
    if (!ElmosFire)
        return;
    ElmosFire->DamageRange = BrinkoStatics::ScaleBossDamage(DamageRange);
    ElmosFire->StatusEffects = StatusEffects;
    ElmosFire->SetCollisionLayer(FRIENDLY_LAYER_MASK, true);
}

void BrinkoBoss_WaterDragon::OnUpdate() {
    if (!GameManager::GameIsPaused())
        UnpausedPlay += Time::Delta();
}

void BrinkoBoss_WaterDragon::OnPauseToggled(bool isPaused, int) {
    if (AnimatorComp)
        AnimatorComp->SetEnabled(!isPaused);
}

Ref<CapsuleCollider> BrinkoBoss_WaterDragon::GetDamageCollider() const {
    // The first solid capsule found under the scales is remembered, so the search runs once. While
    // none is found, each call searches again and logs the error.
    if (DamageCol)
        return DamageCol;
    if (Self().ChildCount() > ScalesChild)
        for (CapsuleCollider* capsule : Self().Child(ScalesChild).GetAllInChildren<CapsuleCollider>(Inactive::Include))
            if (!capsule->IsTrigger)
                return DamageCol = capsule;
    Log::Error("{0} No collider found on {1}", ClassName(), Self().Name);
    return nullptr;
}

void BrinkoBoss_WaterDragon::PlayBodyEffects(bool play) {
    // The effects sit under the third child, so a dragon with fewer than three children goes
    // without them.
    if (Self().ChildCount() <= BodyEffectsChild)
        return;
    for (ParticleEmitter* emitter : Self().Child(BodyEffectsChild).GetAllInChildren<ParticleEmitter>(Inactive::Include))
        play ? emitter->Play() : emitter->Stop();
}

void BrinkoBoss_WaterDragon::Aggro() {
    BrinkoBoss::Aggro();
    HoldGround();
    PlayBodyEffects(true);
    SetKinematic(true);
    GodMode = false;
    SetTargetable(true);
    CanAttack = true;
    // Comes before the new battle starts, so that a second Aggro can't leave two battles running
    // side by side, and the new routine isn't stopped with the old ones.
    StopAllRoutines();
    BattleCoroutine = StartRoutine(BattleTick());
}

Routine BrinkoBoss_WaterDragon::BattleTick() {
    if (AnimatorComp)
        AnimatorComp->SetTrigger("Aggro");
    BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::BOSS_WATER_DRAGON_GROWL);
    InvokePauseable(this, [this] { CanAttack = true; }, FirstAttackDelay);
    SetKinematic(true);
    CanAttack = true;
    // Tested only between bouts: a dragon that dies in the middle of one leaves the loop after
    // that bout and its stun, unless UnAggro stops the routine first.
    while (Self().IsActiveInScene() && Health() >= 1 && IsAggro()) {
        co_await GameManager::WhilePaused();
        co_await Attack();
        co_await Stun();
        co_await NextFrame();
    }
}

Routine BrinkoBoss_WaterDragon::Attack() {
    const float maxTime = AttackTimeRange.GetRandom();
    const bool spits = PlayerProfile::LoadedLevel() >= SpitLevel;
    E_ATTACK_STATE state = E_ATTACK_STATE::ACID_BREATH;
    int spitCount = 0;
    // A bout of breath alone would run on for hundreds of beams, each adding one frame to its clock: below the
    // spit's level the whole of its unpaused time counts.
    const float boutStart = UnpausedPlay;
    // The clock is read only between attacks, so a bout can overrun. Below the spit's level, a
    // bout drawn at 7 seconds whose breaths take 4 seconds each, pause included, starts a second
    // breath at 4 and ends at 8. With the spit, a whole attack adds a single frame, so it is
    // normally the third spit that ends the bout. Passes spent waiting for CanAttack after a stun
    // count in both cases.
    for (float time = 0; time < maxTime; time = spits ? time + Time::Delta() : UnpausedPlay - boutStart) {
        co_await GameManager::WhilePaused();
        if (CanAttack && state == E_ATTACK_STATE::ACID_BREATH) {
            co_await WaitForInRangeToPlayer(Squared(BeamRange));
            co_await BeamAttackState();
            // With the spit, the bout breathes once and stays on spit from here on; without it,
            // breath follows breath.
            state = spits ? E_ATTACK_STATE::SPIT : E_ATTACK_STATE::ACID_BREATH;
            co_await Seconds(PauseAfterAttack);
        } else if (CanAttack) {
            co_await WaitForInRangeToPlayer(Squared(SpitRange));
            co_await SpitAttackState();
            co_await Seconds(PauseAfterAttack);
            if (++spitCount == SpitsPerBout) {
                CanAttack = false;
                co_return;
            }
        }
        co_await NextFrame();
    }
}

Routine BrinkoBoss_WaterDragon::WaitForInRangeToPlayer(FloatRange squaredBand) {
    // Running out of time isn't reported to the caller, so the attack goes ahead after five
    // unpaused seconds even if the player never entered the band. That keeps a distant player from
    // stalling the bout.
    for (float waited = 0; waited < GiveUpWaiting; waited += Time::Delta()) {
        co_await GameManager::WhilePaused();
        const float distance = GetDistanceSqrToPlayer();
        if (distance > squaredBand.RangeStart && distance < squaredBand.RangeEnd)
            co_return;
        co_await NextFrame();
    }
}

Routine BrinkoBoss_WaterDragon::BeamAttackState() {
    co_await PlayAttackAnimation("Breath_Fire");
}

Routine BrinkoBoss_WaterDragon::SpitAttackState() {
    co_await PlayAttackAnimation("Spit");
}

void BrinkoBoss_WaterDragon::UnAggro() {
    BrinkoBoss::UnAggro();
    PlayBodyEffects(false);
    // Also cuts off an attack that is waiting for its clip or for the player to come into range.
    StopAllRoutines();
    BattleCoroutine = {};
    CanAttack = false;
    SetTargetable(false);
    GodMode = true;
    if (AnimatorComp)
        AnimatorComp->SetTrigger("Unaggro");
}

void BrinkoBoss_WaterDragon::Kill() {
    BrinkoBoss::Kill();
    if (AnimatorComp)
        AnimatorComp->SetTrigger("Dead");
}

void BrinkoBoss_WaterDragon::PlayDeathSplash(float) {
    // Only the place across the ground follows the body; the height is fixed, so the splash
    // doesn't rise or sink with the dragon. The delay is ignored.
    const Vec3 at = GetDamageTargetPosition();
    BrinkoObjectManager::Instance->PlayVFX(OnDeathSplashVFX, {at.x, DeathSplashHeight, at.z});
}

} // namespace skerrow
