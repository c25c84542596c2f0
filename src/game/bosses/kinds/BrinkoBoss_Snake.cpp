/*
 * Runs a boss made of links that is fought from the tail up. Segments holds the living links in
 * order, and hits on the boss are passed to the last one. When a link dies, its OnKill calls
 * UpdateSegments, which drops it, opens the next and rebuilds the lists of muzzles and attacks
 * from those left. With none left the head becomes the target, takes up its own weapon and starts
 * the Dash routine. That routine takes over the motor, so a fight has to end through StopDash,
 * which hands the steering back.
 */
#include "game/bosses/kinds/BrinkoBoss_Snake.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/movement/FollowForever.h"
#include "game/ai/movement/Helm.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/data/TimedActions.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/DamageCondition.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

constexpr float TargetTriggerRadius = 6;
constexpr float LabelScatter = 0.2f;
constexpr float SplashDelay = 0.5f;
constexpr float SplashHeight = 0.01f;
constexpr float DeathVolume = 3;
constexpr float SinkDelay = 3, SinkDuration = 5, SinkDepth = -2;
constexpr float DashRestMin = 3, DashRestMax = 8;
constexpr float StrikeRadiusFactor = 1.25f;
constexpr int MostStruck = 20;
// The player must lie more than this far ahead, and within the other to either side, for the turn to be done.
constexpr float TurnedSideways = 0.75f, TurnedAhead = 1.5f;
constexpr float TurnRest = 1;

/// A wreck that lies a while, then goes down slowly and is gone.
Routine SinkAndRemove(Ref<SceneObject> body) {
    co_await Seconds(SinkDelay);
    // The body may have been destroyed during the wait.
    if (!body)
        co_return;
    const Vec3 start = body->Position();
    // Only the height changes, and it does so evenly: a wreck that starts at height 0 is at -1
    // after 2.5 of the 5 seconds.
    const Vec3 end{start.x, SinkDepth, start.z};
    for (float time = 0; time < SinkDuration; time += Time::Delta()) {
        if (GameManager::GameIsPaused())
            co_await NextFrame();
        body->SetPosition(start + (end - start) * Clamp01(time / SinkDuration));
        co_await EndOfFrame();
    }
    Destroy(*body);
}

Vec3 Scattered(Vec3 position) {
    return position + Random.InsideSphere() * LabelScatter;
}

void ThrowDamageLabel(int damage, Vec3 at) {
    InGameHUD::ThrowScreenLabel(fmt::format("{}", damage), at, E_POOL_LABEL::DAMAGE_BASIC);
}

} // namespace

REFLECT(SnakeSegment, Component, FIELDS(AttackBehavior, WeaponTransform, MaxHealth));
REFLECT(BrinkoBoss_Snake, BrinkoBoss,
        FIELDS(HeadAttackBehavior, HeadAttackTransform, SegmentHealth, DashSpeed, DashDuration, DashDecelDuration,
               DamageRange, ForcePushMultiplier, SpeedWhileTurning, TurnTowardsSpeed),
        OPERATIONS(UpdateSegments, ResetMovementBehavior));

// The segment.

void SnakeSegment::OnCreate() {
    ColliderComp = Self().GetInChildren<CapsuleCollider>(Inactive::Include);
    RigidbodyComp = Self().GetInChildren<Body>(Inactive::Include);
    JointComp = Self().GetInChildren<Joint>(Inactive::Include);
    DamageConditionComp = Self().GetInChildren<DamageCondition>(Inactive::Include);
    SphereCollider& trigger = Self().Add<SphereCollider>();
    trigger.IsTrigger = true;
    trigger.Radius = TargetTriggerRadius;
    TargetTrigger = &trigger;
    CurrentHealth = MaxHealth;
}

// Cuts the link loose from the head's hierarchy without moving it, leaving it to its own body and
// joint. CollectSegments could not find it among the children a second time. It starts closed to
// hits; the snake opens the last link afterwards.
void SnakeSegment::Initialize(int maxHealth) {
    Self().SetParent(nullptr, Keep::WorldPose);
    if (ColliderComp)
        ColliderComp->SetEnabled(true);
    if (RigidbodyComp)
        RigidbodyComp->IsKinematic = false;
    Targetable = false;
    MaxHealth = CurrentHealth = maxHealth;
}

float SnakeSegment::GetHealthDelta() const {
    // The cast keeps the fraction: 30 of 100 gives 0.3, where whole-number division would give 0.
    // A maximum of 0 gives 0 and is not divided by.
    return MaxHealth > 0 ? static_cast<float>(CurrentHealth) / static_cast<float>(MaxHealth) : 0;
}

Vec3 SnakeSegment::GetDamageTargetPosition() const {
    return ColliderComp ? ColliderComp->Self().Position() : Self().Position();
}

void SnakeSegment::Hit(int damageAmount, bool showDamageCounter, bool, bool giveRewards) {
    TakeHit(damageAmount, std::nullopt, showDamageCounter, giveRewards);
}

void SnakeSegment::Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter, bool, bool giveRewards) {
    TakeHit(damageAmount, damagePosition, showDamageCounter, giveRewards);
}

// Both Hit overloads end here. A hit on a link that is not targetable is dropped without a label
// or an event, which is what makes the snake fall link by link.
void SnakeSegment::TakeHit(int damage, std::optional<Vec3> labelPosition, bool showLabel, bool giveRewards) {
    if (damage < 1 || CurrentHealth <= 0 || !Targetable)
        return;
    GivesRewards = giveRewards;
    // Damage beyond the link's health is cut off: 50 on 30 leaves 0, though OnHit and the label
    // still give 50. Health must drop before Kill is called, since UpdateSegments, which Kill sets
    // off, knows a dead link by its health.
    CurrentHealth = std::clamp(CurrentHealth - damage, 0, MaxHealth);
    OnHit().Raise(damage);
    if (DamageConditionComp)
        DamageConditionComp->UpdateConditions(GetHealthDelta());
    // A hit that brings no position gets its number near the link's target point, scattered by up
    // to 0.2 so that numbers in quick succession do not lie exactly on one another.
    if (showLabel)
        ThrowDamageLabel(damage, labelPosition.value_or(Scattered(GetDamageTargetPosition())));
    if (CurrentHealth < 1)
        Kill();
}

void SnakeSegment::Kill() {
    // Listeners run first: after a fatal hit the snake has dropped this link and opened the next
    // by the time this returns.
    OnKill().Raise();
    Targetable = false;
    if (ColliderComp)
        ColliderComp->SetEnabled(false);
    // Without its joint the wreck can go down without dragging on what it was joined to.
    if (JointComp)
        Destroy(JointComp.Get());
    // The handle keeps a second Kill from starting another sinking of the same object.
    if (!SinkRoutine)
        SinkRoutine = StartRoutine(SinkAndRemove(&Self()));
    const Vec3 at = GetDamageTargetPosition();
    InvokePauseable(
        this,
        [at] { BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::DEATH_SPLASH_SNAKE, {at.x, SplashHeight, at.z}); },
        SplashDelay);
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::EXPLOSION_SMOKE_LIGHT, at);
    BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::BOAT_EXPLOSION_SMALL, DeathVolume);
}

void SnakeSegment::GiveHealth(int amount) {
    if (CurrentHealth >= MaxHealth)
        return;
    CurrentHealth = std::clamp(CurrentHealth + amount, 0, MaxHealth);
    PlayFollowVFX(E_POOL_VFX::HEAL, GetDamageTargetPosition(), Quat(), false);
}

Routine SnakeSegment::GiveHealthOverTime(int totalHealthToGive, int numSteps, bool) {
    for (int step = 0; step < numSteps; ++step) {
        // Whole-number division: 100 over 3 steps gives 33 a second, 99 in all. With 0 steps the
        // loop is not entered, so nothing is divided by zero.
        GiveHealth(totalHealthToGive / numSteps);
        co_await Seconds(1);
    }
    // GiveHealth does not refresh the damage conditions, so they are brought up to date once,
    // after the last step.
    if (DamageConditionComp)
        DamageConditionComp->UpdateConditions(GetHealthDelta());
}

void SnakeSegment::PlayFollowVFX(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace) {
    if (vfx != E_POOL_VFX::NONE && Self().IsActiveInScene())
        StartRoutine(FollowEffect(vfx, position, rotation, worldSpace));
}

Routine SnakeSegment::FollowEffect(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace) {
    const Ref<ParticleEmitter> effect =
        BrinkoObjectManager::Instance->PlayFollowingVFX(vfx, &Self(), position, rotation, worldSpace);
    if (!effect)
        co_return;
    // Waits for the longer of the two times, then stops the effect and lets it finish playing
    // before it is stashed; stashing it sooner would cut it short. It may vanish during a wait,
    // hence the repeated tests.
    co_await Seconds(std::max(effect->Lifetime.Max, effect->Duration));
    if (effect)
        effect->Stop();
    co_await Until([&] { return !effect || !effect->IsPlaying(); });
    Stash(effect);
}

// The snake.

void BrinkoBoss_Snake::OnCreate() {
    BrinkoBoss::OnCreate();
    // Kept so that ResetMovementBehavior can undo a later change of behaviour.
    DefaultMoveBehavior = MovementBehavior;
}

// The back of the list is the link open to hits. Null means that the head takes them itself, a
// case that callers have to test for.
Ref<SnakeSegment> BrinkoBoss_Snake::GetCurrentSegement() const {
    return Segments.empty() ? nullptr : Segments.back();
}

void BrinkoBoss_Snake::ActivateBoss() {
    BrinkoBoss::ActivateBoss();
    // The first activation gathers the links here; later ones only drop the dead and set up the
    // rest anew.
    UpdateSegments();
}

void BrinkoBoss_Snake::Aggro() {
    BrinkoBoss::Aggro();
    SetTargetable(false);
    if (const Ref<SnakeSegment> current = GetCurrentSegement())
        current->SetTargetable(true);
    else
        SetTargetable(true);
    HoldGround();
}

void BrinkoBoss_Snake::CollectSegments() {
    IsInitialized = true;
    // The links are found and sorted before Initialize unparents them, since their sibling index
    // tells their order only while they hang in the snake's hierarchy.
    std::vector<Ref<SnakeSegment>> found = Self().GetAllInChildren<SnakeSegment>(Inactive::Include);
    // The chain runs in the order of its links among their siblings, whatever their depth.
    std::ranges::stable_sort(found, {},
                             [](const Ref<SnakeSegment>& segment) { return segment->Self().SiblingIndex(); });
    Segments.assign(found.begin(), found.end());
    Log::Info("start # segments: {}", Segments.size());
    const int health = SegmentHealth ? SegmentHealth->Value : 100;
    for (const Ref<SnakeSegment>& segment : Segments) {
        segment->Initialize(health);
        segment->OnKill().Add(this, &BrinkoBoss_Snake::UpdateSegments);
    }
    if (!Segments.empty())
        Segments.back()->SetTargetable(true);
}

// Runs on activation and again from the OnKill of each link, so it has to work out the whole state
// from the links that are left.
void BrinkoBoss_Snake::UpdateSegments() {
    if (!IsInitialized)
        CollectSegments();
    Log::Info("UpdateSegments before # segments: {}", Segments.size());
    std::erase_if(Segments, [](const Ref<SnakeSegment>& segment) { return !segment || segment->Health() < 1; });
    Log::Info("UpdateSegments after # segments: {}", Segments.size());
    if (const Ref<SnakeSegment> current = GetCurrentSegement())
        current->SetTargetable(true);
    if (Segments.empty()) {
        SetTargetable(true);
        WeaponTransforms = {HeadAttackTransform};
        ClearAttackBehaviors();
        AttackBehaviors = {HeadAttackBehavior};
        if (HeadAttackBehavior)
            HeadAttackBehavior->Initialize(*this);
        // A dash already under way is left alone, so coming here again does not start a second.
        StartDash();
        return;
    }
    // The two lists run side by side: a muzzle and its attack share an index. A link with no
    // behaviour is left out of both, so three links with an unarmed one in the middle give two
    // pairs.
    std::vector<Ref<SceneObject>> muzzles;
    AttackList attacks;
    for (const Ref<SnakeSegment>& segment : Segments) {
        if (!segment->Behavior())
            continue;
        muzzles.push_back(segment->BehaviorTranform());
        attacks.push_back(segment->Behavior());
    }
    WeaponTransforms = std::move(muzzles);
    AttackBehaviors = std::move(attacks);
}

void BrinkoBoss_Snake::ResetMovementBehavior() {
    SetNewMovementBehavior(DefaultMoveBehavior.Get());
}

Ref<CapsuleCollider> BrinkoBoss_Snake::GetDamageCollider() const {
    if (const Ref<SnakeSegment> current = GetCurrentSegement(); IsTargetable() && current && current->ColliderComp)
        return current->ColliderComp;
    return BrinkoBoss::GetDamageCollider();
}

// While a link is left it takes the whole hit and the head's health is untouched. What exceeds the
// link's health is not carried over: 50 damage on a link with 30 kills it, and the next keeps all
// of its own.
void BrinkoBoss_Snake::Hit(int damageAmount, bool showDamageCounter, bool playDeathSFX, bool giveRewards) {
    if (const Ref<SnakeSegment> current = GetCurrentSegement()) {
        current->Hit(damageAmount, showDamageCounter, false, giveRewards);
        ThrowDamageLabel(damageAmount, Scattered(GetDamageTargetPosition()));
        return;
    }
    SetTargetable(true);
    BrinkoBoss::Hit(damageAmount, showDamageCounter, playDeathSFX, giveRewards);
}

void BrinkoBoss_Snake::Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter, bool playDeathSFX,
                           bool giveRewards) {
    // This stays the link that was struck, even if the hit kills it and UpdateSegments takes it
    // out of Segments meanwhile.
    if (const Ref<SnakeSegment> current = GetCurrentSegement()) {
        current->Hit(damageAmount, damagePosition, showDamageCounter, false, giveRewards);
        ThrowDamageLabel(damageAmount, damagePosition);
        return;
    }
    SetTargetable(true);
    BrinkoBoss::Hit(damageAmount, damagePosition, showDamageCounter, playDeathSFX, giveRewards);
}

void BrinkoBoss_Snake::UnAggro() {
    BrinkoBoss::UnAggro();
    // Comes before the routines are stopped together: a dash cut off midway without it would leave
    // OverrideMove on and MaxSpeed at the dash's value.
    StopDash();
    StopAllRoutines();
    SetTargetable(false);
}

void BrinkoBoss_Snake::DeactivateBoss() {
    // The way home must not be undone by a dash that outlives the fight.
    StopDash();
    SetTargetable(false);
    ResetMovementBehavior();
    SendHome();
}

void BrinkoBoss_Snake::Kill() {
    if (IsDead())
        return;
    // Has to come before the sinking is started, because it stops all routines of the snake and
    // would stop that one too.
    UnAggro();
    BrinkoBoss::Kill();
    // Asked again, so that the body sinks only if the base Kill has really left the snake dead.
    if (IsDead())
        StartRoutine(SinkAndRemove(&Self()));
}

void BrinkoBoss_Snake::StartDash() {
    if (!Dashing)
        Dashing = StartRoutine(Dash());
}

void BrinkoBoss_Snake::StopDash() {
    Dashing.Stop();
    Dashing = {};
    // SpeedBeforeDash holds a value only from the start of the rush to the end of the slowing
    // down, so at other times MaxSpeed is left as it is.
    if (SpeedBeforeDash && MotorComponent)
        MotorComponent->MaxSpeed = *SpeedBeforeDash;
    SpeedBeforeDash.reset();
    BehaviorInfo->OverrideMove = false;
}

// Only a follow-forever behaviour is asked. With another one, or without a motor, the view counts
// as clear and the dash is not held back.
bool BrinkoBoss_Snake::ViewToTargetObstructed() {
    const auto* follow = As<AIMovementBehavior_FollowForever>(MovementBehavior.Get());
    return follow && BehaviorInfo->MotorComponent && follow->ViewToTargetObstructed(Helm(*this));
}

// Each pass waits for a clear view, rests 3 to 8 seconds, turns towards the player, rushes and
// slows down. OverrideMove is on from the end of the rest to the end of the slowing down, while
// this routine drives the motor.
Routine BrinkoBoss_Snake::Dash() {
    while (Self().IsActiveInScene() && Health() >= 1) {
        while (ViewToTargetObstructed()) {
            BehaviorInfo->OverrideMove = false;
            co_await NextFrame();
        }
        co_await Seconds(Random.Float(DashRestMin, DashRestMax));
        BehaviorInfo->OverrideMove = true;
        BoatMotor* motor = MotorComponent.Get();
        if (!motor)
            co_return;
        motor->CanMove = true;
        co_await RotateTowards();
        // The turn spans many frames, in which the motor may have been lost.
        if (!MotorComponent)
            co_return;
        SpeedBeforeDash = motor->MaxSpeed;
        motor->MaxSpeed = motor->CurrentSpeed = DashSpeed;
        // New for each dash and shared by the rush and the slowing down: a target is struck at
        // most once in a dash, but can be struck again by the next.
        std::vector<ObjectId> struck;
        // The base version is named so that the boss's own capsule gives the measure, not a
        // link's. With no capsule the radius is 1.25.
        const Ref<CapsuleCollider> collider = BrinkoBoss::GetDamageCollider();
        const float radius = (collider ? collider->Radius : 1) * StrikeRadiusFactor;
        for (float time = 0; time < DashDuration; time += Time::Delta()) {
            co_await GameManager::WhilePaused();
            StrikeCheck(struck, radius);
            co_await NextFrame();
        }
        for (float time = 0; time < DashDecelDuration && MotorComponent; time += Time::Delta()) {
            co_await GameManager::WhilePaused();
            StrikeCheck(struck, radius);
            // Falls evenly from DashSpeed to the saved speed: from 20 to 5, it is 12.5 halfway. A
            // DashDecelDuration of 0 skips the loop, so nothing is divided by zero.
            MotorComponent->MaxSpeed = DashSpeed + (*SpeedBeforeDash - DashSpeed) * Clamp01(time / DashDecelDuration);
            co_await NextFrame();
        }
        // The loop's last step falls short of the full time, so the exact value is set here.
        if (MotorComponent)
            MotorComponent->MaxSpeed = *SpeedBeforeDash;
        // Emptied so that a later StopDash does not bring back an old speed.
        SpeedBeforeDash.reset();
        BehaviorInfo->OverrideMove = false;
    }
}

void BrinkoBoss_Snake::StrikeCheck(std::vector<ObjectId>& struck, float radius) {
    const Ref<CapsuleCollider> collider = BrinkoBoss::GetDamageCollider();
    // Half the capsule's height ahead of the snake's position: a height of 4 puts the sphere 2 in
    // front, at the head's leading end.
    const Vec3 centre = Self().Position() + Self().Forward() * ((collider ? collider->Height : 0) / 2);
    for (Collider* hit : Physics::OverlapSphere(centre, radius, FRIENDLY_LAYER_MASK, MostStruck, Triggers::Ignore)) {
        if (hit->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(hit->Self());
        if (!target || Contains(struck, target->InstanceID()))
            continue;
        // Listed by target and not by collider, so a ship with several colliders in the sphere is
        // struck once.
        struck.push_back(target->InstanceID());
        target->Hit(DamageRange.GetRandom(), true, true, true);
        target->AddForce(DirectionTo(centre, target->GetDamageTargetPosition()) * ForcePushMultiplier, centre);
        target->PlayFollowVFX(E_POOL_VFX::WOOD_PLANKS, centre, Quat(), false);
        BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::HAMMER_FORCE_HIT);
    }
}

Routine BrinkoBoss_Snake::RotateTowards() {
    while (true) {
        // The head lines up for its dash under its own motor: a paused game must not let it creep round.
        co_await GameManager::WhilePaused();
        BoatMotor* motor = MotorComponent.Get();
        const float right = GetRightDot(), ahead = GetForwardDot();
        // With the player 0.5 to the side and 3 ahead the turn is done. At 0.5 to the side and 1
        // ahead it goes on, as it does whenever she is behind.
        const bool turned = std::abs(right) < TurnedSideways && ahead > TurnedAhead;
        // Losing the motor, the clear view, the active object or its health ends the turn in the
        // same way as success, with a second's rest. Dash then carries on unless the motor is
        // gone.
        if (!motor || turned || ViewToTargetObstructed() || !Self().IsActiveInScene() || Health() <= 0) {
            co_await Seconds(TurnRest);
            co_return;
        }
        motor->MaxSpeed = motor->CurrentSpeed = SpeedWhileTurning;
        // The sign of right picks the side and its size the strength, so the turn eases off as the
        // head comes into line.
        motor->Turn(right * TurnTowardsSpeed);
        motor->ProcessMove();
        // Turn and move are applied once per physics step, so the rate of turning does not hang on
        // the frame rate.
        co_await NextPhysicsStep();
    }
}

} // namespace skerrow
