/*
 * Runs a boss in two halves that meet through animation clips. The boss half decides when to
 * strike: BattleTick alternates Chase and Stun, and an attack there only sets an animator trigger
 * and waits out the clip. The controller half does the harm, as events in those clips call its
 * public methods, which search for friendly colliders about the hands or the body. OnCreate hands
 * the boss's damage and status effects to the controller. BattleCoroutine tells both halves
 * whether a fight is on, so it has to be cleared before ships are let go.
 */
#include "game/bosses/kinds/BrinkoBoss_Shark.h"

#include "engine/animation/ClipMachine.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/WinchController.h"

namespace skerrow {
namespace {

constexpr int MostColliders = 50;
constexpr float HandCheckPeriod = 0.01f;
constexpr float SplashHeight = 0.1f;
constexpr float SmashDelay = 0.25f;
constexpr float WinchMostForce = 100;
constexpr float BreathingVolume = 2, BreathingGap = 0.25f;
constexpr float RecoveryMin = 1, RecoveryMax = 3;
constexpr float DeathSplashDelay = 0.5f;
constexpr float DeathSplashHeight = 0.01f;

void PlaySound(E_GAME_SFX sound, bool forced = false, float volume = 1) {
    BrinkoAudioManager::SFXManager->PlaySFX(sound, volume, forced, true);
}

Vec3 AtHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}

// The range waits compare squared distances, so a band is squared once before each wait: {1, 2}
// becomes {1, 4}, and a player 1.5 away counts as 2.25, inside it. The ends must not be negative,
// or their squares could change order.
FloatRange Squared(FloatRange band) {
    return {band.RangeStart * band.RangeStart, band.RangeEnd * band.RangeEnd};
}

} // namespace

REFLECT(SharkBossAnimController, Component,
        FIELDS(SmashRadius, SmashPush, WinchSpeed, RightHandTransform, LeftHandTransform, HandRadius, HitPush,
               WhirlpoolPrefab, WhirlpoolStatusEffects, MeleeDamageRange, GroundDamageRange),
        OPERATIONS(PlayWhirlpoolSFX, PlayGroundPoundSFX, PlayPunchSFX, GroundSmash, PlayWhirlpool, StopWhirpool,
                   StartHitCheck, StopHitCheck, StartWinch, StopWinch, StartRightHandHitCheck,
                   StartRightHandHitCheckWithPush, StopRightHandHitCheck, StartLeftHandHitCheck,
                   StartLeftHandHitCheckWithPush, StopLeftHandHitCheck));
REFLECT(BrinkoBoss_Shark, BrinkoBoss,
        FIELDS(WhirlpoolRange, SwipeRange, GroundPoundRange, ChaseTimeRange, StunTimeRange, WhirlpoolStatusEffects,
               MeleeSwipeDamage, LookAtTolerance, AttackState));

// The controller.

int SharkBossAnimController::MeleeDamage() const {
    return BrinkoStatics::ScaleBossDamage(MeleeDamageRange.GetRandom());
}

int SharkBossAnimController::GroundDamage() const {
    return BrinkoStatics::ScaleBossDamage(GroundDamageRange.GetRandom());
}

// May run many times, so checks left from before are stopped, while the whirlpool effect is copied
// in the first time and then reused.
void SharkBossAnimController::OnEnable() {
    HitEnts.clear();
    StopHitCheck();
    StopHandChecks();
    if (!WhirlpoolParticle && WhirlpoolPrefab)
        WhirlpoolParticle = &SpawnCopy(*WhirlpoolPrefab, &Self());
    if (WhirlpoolParticle) {
        const Vec3 at = WhirlpoolParticle->Self().Position();
        WhirlpoolParticle->Self().SetPosition(AtHeight(at, SplashHeight));
    }
}

// Strikes the live, targetable owners of solid colliders in the sphere. HitEnts lists the targets
// already struck: with multipleHits false a listed one is passed over, which keeps a check
// repeated every 0.01 seconds from hitting the same ship over and over. With multipleHits true the
// list is not asked, though targets are still added. A push or damage of zero leaves that part
// out, but the effect and the thud still play.
void SharkBossAnimController::HitCheck(Vec3 position, float radius, float push, int damage, bool multipleHits) {
    for (Collider* collider : Physics::OverlapSphere(position, radius, FRIENDLY_LAYER_MASK, MostColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(collider->Self());
        if (!target || target->Health() <= 0 || !target->IsTargetable())
            continue;
        if (!multipleHits && Contains(HitEnts, target->InstanceID()))
            continue;
        HitEnts.push_back(target->InstanceID());
        if (push > 0)
            target->AddImpulse(DirectionToFlat(position, target->GetDamageTargetPosition()) * push, position);
        if (damage > 0)
            target->Hit(damage, true, true, true);
        BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::WOOD_PLANKS, position);
        PlaySound(E_GAME_SFX::IMPACT_THUD);
    }
}

// A check still running in this slot is ended first, even when there is no hand to follow, since
// overwriting the action would lose the handle needed to stop it. The new one repeats until
// StopHandCheck, so a swing also catches ships that the hand reaches midway through the clip.
void SharkBossAnimController::StartHandCheck(TimedAction& check, const Ref<SceneObject>& hand, float push) {
    StopHandCheck(check);
    if (!hand)
        return;
    check = InvokePauseable(
        this,
        [this, hand, push] {
            // The hand may be gone by a later run, so it is tested each time. The sphere is set at
            // height 0 however high the clip lifts the hand.
            if (hand)
                HitCheck(AtHeight(hand->Position(), 0), HandRadius, push, MeleeDamage(), false);
        },
        HandCheckPeriod, true);
}

// HitEnts is one list for both hands: starting or stopping either check empties it, and a target
// struck earlier may then be struck again.
void SharkBossAnimController::StopHandCheck(TimedAction& check) {
    RemovePauseableEvent(check);
    check = nullptr;
    HitEnts.clear();
}

void SharkBossAnimController::StopHitCheck() {
    StopHandCheck(BasicHitCheck);
}

void SharkBossAnimController::StopHandChecks() {
    StopRightHandHitCheck();
    StopLeftHandHitCheck();
}

// Sound and splash come at once, at the right hand or, lacking one, at the body. The blow follows
// SmashDelay later and is centred on the body, at the place it has by then, because the position
// is read inside the delayed action.
void SharkBossAnimController::GroundSmash() {
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        camera->CameraShake();
    PlaySound(E_GAME_SFX::BOSS_SHARK_GROUND_POUND, true);
    const Vec3 splash = AtHeight(RightHandTransform ? RightHandTransform->Position() : Self().Position(), SplashHeight);
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::SPLASH_RING_GROW, splash);
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::AIR_SPLASH_BIG, splash);
    PlaySound(E_GAME_SFX::SHARK_GROUND_SMASH);
    InvokePauseable(
        this, [this] { HitCheck(AtHeight(Self().Position(), 0), SmashRadius, SmashPush, GroundDamage(), true); },
        SmashDelay);
}

void SharkBossAnimController::PlayWhirlpool() {
    PlaySound(E_GAME_SFX::SHARK_WHIRLPOOL);
    if (WhirlpoolParticle)
        WhirlpoolParticle->Play();
}

void SharkBossAnimController::StartWinch() {
    // A whirlpool clip that plays on after the fight has ended must not tie the ship to a shark that no longer holds
    // it.
    const BrinkoBoss_Shark* shark = Self().GetInParents<BrinkoBoss_Shark>();
    // IsFighting goes by the battle routine's handle, which UnAggro and DeactivateBoss clear. A
    // controller with no shark among its parents is let through.
    if (shark && !shark->IsFighting())
        return;
    // Winches of an earlier pull are let go first, so the list holds just those of the present
    // one.
    StopWinch();
    const Body* pulling = Self().GetInParents<Body>();
    for (Collider* collider :
         Physics::OverlapSphere(Self().Position(), WhirlpoolRadius, FRIENDLY_LAYER_MASK, MostColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(collider->Self());
        const Ref<Body> towed = target ? target->RigidbodyComponent() : nullptr;
        if (!towed)
            continue;
        if (BoatMotor* motor = towed->Self().Get<BoatMotor>())
            motor->ShouldProcessMove = false;
        const auto winch =
            BrinkoObjectManager::Instance->GetWeapon<WinchController>(E_POOL_WEAPON::WINCH_CONTROLLER_WITH_CHAIN);
        if (!winch)
            continue;
        winch->Self().SetActive(true);
        winch->Winch(const_cast<Body*>(pulling), towed.Get(), false, WinchSpeed, WinchSpeed, WinchMostForce);
        StatusEffect::TryApplyStatusEffects(target.Get(), WhirlpoolStatusEffects);
        WinchControllers.push_back(winch);
    }
}

// Can be called more than once: the exchange empties the list before the walk, so a second call
// finds nothing to do. Chase calls it when the whirlpool clip is over, and ReleaseAll when the
// fight is broken off.
void SharkBossAnimController::StopWinch() {
    for (const Ref<WinchController>& winch : std::exchange(WinchControllers, {})) {
        if (!winch)
            continue;
        // The motor is reached through the winch's Target, so it is switched on before the winch
        // is released.
        if (winch->Target)
            if (BoatMotor* motor = winch->Target->Self().Get<BoatMotor>())
                motor->ShouldProcessMove = true;
        winch->Release();
    }
}

void SharkBossAnimController::PlayWhirlpoolSFX() {
    PlaySound(E_GAME_SFX::BOSS_SHARK_WHIRLPOOL, true);
}

void SharkBossAnimController::PlayGroundPoundSFX() {
    PlaySound(E_GAME_SFX::BOSS_SHARK_GROUND_POUND, true);
}

void SharkBossAnimController::PlayPunchSFX() {
    PlaySound(E_GAME_SFX::BOSS_SHARK_PUNCH, true);
}

// The shark.

void BrinkoBoss_Shark::OnCreate() {
    BrinkoBoss::OnCreate();
    AnimatorComp = Self().GetInChildren<ClipMachine>(Inactive::Include);
    Controller = Self().GetInChildren<SharkBossAnimController>(Inactive::Include);
    if (Controller) {
        // These overwrite what the controller was set up with. Melee damage and whirlpool effects
        // are thus tuned on the boss, while pound damage, radii and pushes stay the controller's
        // own.
        Controller->WhirlpoolStatusEffects = WhirlpoolStatusEffects;
        Controller->MeleeDamageRange = MeleeSwipeDamage;
    }
}

void BrinkoBoss_Shark::OnUpdate() {
    if (AnimatorComp)
        AnimatorComp->SetBool("IsMoving", IsMoving);
}

void BrinkoBoss_Shark::OnPauseToggled(bool isPaused, int) {
    if (AnimatorComp)
        AnimatorComp->SetEnabled(!isPaused);
}

void BrinkoBoss_Shark::AllowAttackAfter(float seconds) {
    InvokePauseable(this, [this] { CanAttack = true; }, seconds);
}

void BrinkoBoss_Shark::Aggro() {
    BrinkoBoss::Aggro();
    HoldGround();
    SetKinematic(true);
    IsMoving = false;
    GodMode = false;
    SetTargetable(true);
    // Routines of an earlier fight are stopped first, so that two battles cannot drive the shark
    // together. AttackState is not reset: it moves on only when a clip has been waited out, so a
    // fight broken off during the swipe is taken up again at the swipe.
    StopAllRoutines();
    BattleCoroutine = StartRoutine(BattleTick());
}

Routine BrinkoBoss_Shark::BattleTick() {
    // The first attack waits for half of a drawn chase time, 2.5 to 5 seconds with the default 5
    // to 10. The chase draws its own length, so the two are independent.
    AllowAttackAfter(ChaseTimeRange.GetRandom() / 2);
    IsMoving = false;
    SetKinematic(false);
    while (Self().IsActiveInScene() && Health() >= 1 && IsAggro()) {
        co_await GameManager::WhilePaused();
        co_await Chase();
        co_await Stun();
        co_await NextFrame();
    }
}

// The clock gains one frame for each pass of the loop, and an attack with its wait for range lies
// within a single pass, so the time it takes is not counted. CanAttack stays true after the
// whirlpool and the swipe, so the next attack follows on the next pass unless the chase time has
// run out.
Routine BrinkoBoss_Shark::Chase() {
    const float maxTime = ChaseTimeRange.GetRandom();
    for (float time = 0; time < maxTime; time += Time::Delta()) {
        co_await GameManager::WhilePaused();
        IsMoving = true;
        if (CanAttack) {
            switch (AttackState) {
            case E_ATTACK_STATE::WHIRPOOL:
                co_await WaitForInRangeToPlayer(Squared(WhirlpoolRange));
                co_await WhirlpoolAttackState();
                // The pull ends with the clip at the latest, whether or not a clip event has
                // already let the ships go.
                if (Controller)
                    Controller->StopWinch();
                break;
            case E_ATTACK_STATE::SWIPE:
                co_await WaitForInRangeToPlayer(Squared(SwipeRange));
                co_await SwipeAttackState();
                break;
            case E_ATTACK_STATE::GROUND_POUND:
                co_await WaitForInRangeToPlayer(Squared(GroundPoundRange));
                co_await GroundPoundAttackState();
                // The pound closes the round. Attacks are barred until the timer set by Stun
                // allows them, and twice maxTime fails the loop test, so the chase ends after this
                // pass.
                CanAttack = false;
                time = 2 * maxTime;
                break;
            }
        }
        co_await NextFrame();
    }
}

// Returns once the player is strictly inside the band and the shark faces her, or when
// GiveUpWaiting has passed; the caller attacks in either case. With no player, the time limit
// alone ends the wait.
Routine BrinkoBoss_Shark::WaitForInRangeToPlayer(FloatRange squaredBand) {
    const Ref<Ship> player = GameManager::GetPlayer();
    const float tolerance = LookAtTolerance ? LookAtTolerance->Value : 0.75f;
    for (float waited = 0; waited < GiveUpWaiting; waited += Time::Delta()) {
        co_await GameManager::WhilePaused();
        const float distance = GetDistanceSqrToPlayer();
        const bool inRange = distance > squaredBand.RangeStart && distance < squaredBand.RangeEnd;
        const bool facing = player && IsForwardFacingTarget(Self(), player->Self().Position(), tolerance);
        if (inRange && facing)
            co_return;
        co_await NextFrame();
    }
}

Routine BrinkoBoss_Shark::WhirlpoolAttackState() {
    co_await Attack("Passive");
    AttackState = E_ATTACK_STATE::SWIPE;
}

Routine BrinkoBoss_Shark::SwipeAttackState() {
    co_await Attack("Attack");
    AttackState = E_ATTACK_STATE::GROUND_POUND;
}

Routine BrinkoBoss_Shark::GroundPoundAttackState() {
    co_await Attack("Active");
    AttackState = E_ATTACK_STATE::WHIRPOOL;
}

// The trigger's name serves twice, to start the clip and to look up its length, so the animator
// must know both by that name. The shark is held kinematic for that long.
Routine BrinkoBoss_Shark::Attack(std::string trigger) {
    IsMoving = false;
    SetKinematic(true);
    if (AnimatorComp)
        AnimatorComp->SetTrigger(trigger);
    co_await Seconds(GetAnimationTime(AnimatorComp.Get(), trigger));
    IsMoving = true;
    SetKinematic(false);
}

Routine BrinkoBoss_Shark::Stun() {
    IsMoving = false;
    // A chase can run out before the pound with CanAttack still true, so it is cleared here as
    // well.
    CanAttack = false;
    SetKinematic(true);
    // IsMoving must already be false, since the breathing loop runs only while it is and would
    // otherwise end at once.
    StartRoutine(PlayBreathingSound());
    co_await Seconds(StunTimeRange.GetRandom());
    IsMoving = true;
    SetKinematic(false);
    // The timer starts as the stun ends, so the next chase opens with 1 to 3 seconds free of
    // attacks.
    AllowAttackAfter(Random.Float(RecoveryMin, RecoveryMax));
}

// Each breath is waited out with a gap, so one of 1.5 seconds is followed by the next after 1.75.
// No new breath begins while the game is paused.
Routine BrinkoBoss_Shark::PlayBreathingSound() {
    while (!IsMoving) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        const float length =
            BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::BOSS_SHARK_BREATHING, BreathingVolume, true);
        co_await Seconds(length + BreathingGap);
    }
}

void BrinkoBoss_Shark::ReleaseAll() {
    if (!Controller)
        return;
    Controller->StopWinch();
    Controller->StopHandChecks();
}

void BrinkoBoss_Shark::UnAggro() {
    BrinkoBoss::UnAggro();
    StopAllRoutines();
    // Cleared before ReleaseAll: from here on StartWinch refuses the events of a whirlpool clip
    // that is still playing.
    BattleCoroutine = {};
    ReleaseAll();
    IsMoving = false;
    CanAttack = false;
    SetTargetable(false);
    GodMode = true;
}

void BrinkoBoss_Shark::DeactivateBoss() {
    StopAllRoutines();
    BattleCoroutine = {};
    ReleaseAll();
    SendHome();
    // In contrast to UnAggro, the body is left free and IsMoving stays on, as the shark still has
    // its way home to swim.
    SetKinematic(false);
    SetTargetable(false);
    IsMoving = true;
    CanAttack = false;
    GodMode = true;
}

void BrinkoBoss_Shark::Kill() {
    BrinkoBoss::Kill();
    ReleaseAll();
    if (AnimatorComp)
        AnimatorComp->SetTrigger("Dead");
}

void BrinkoBoss_Shark::PlayDeathSplash(float) {
    // The place is taken now, so movement in the half second before the splash does not shift it.
    // The caller's delay is not used.
    const Vec3 at = GetDamageTargetPosition();
    InvokePauseable(
        this, [this, at] { BrinkoObjectManager::Instance->PlayVFX(OnDeathSplashVFX, AtHeight(at, DeathSplashHeight)); },
        DeathSplashDelay);
}

} // namespace skerrow
