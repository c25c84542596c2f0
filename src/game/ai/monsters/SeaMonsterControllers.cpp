/*
 * Drives the attacks of several sea creatures from clip events, collisions and timed routines. The
 * hammerhead's events switch a ramming component on and off, and switching it off also forgets
 * whom it hit. The jaws lunge with two routines side by side, one biting and one steering, tied
 * together by the motor's ShouldProcessMove. The dumper repeats rounds of bombs and then oil,
 * where the oil depends on the bombs just laid. The turtle only splashes.
 */
#include "game/ai/monsters/SeaMonsterControllers.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/UnitBehaviorInfo.h"
#include "game/ai/monsters/MonsterHits.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/weapons/MarauderBomb.h"
#include "game/weapons/StatusEffectContact.h"

namespace skerrow {
namespace {

constexpr float ShrunkCapsule = 0.6f;
constexpr float BiteRadius = 0.25f;

constexpr float RoundPause = 3;
constexpr float DropPause = 0.5f;
constexpr float NextRoundPause = 5;
constexpr float BombTrigger = 0.125f;
constexpr int BombDamage = 100;
constexpr float OilLift = 0.015f;
constexpr float OilLifetime = 1;

void Play(const Ref<ClipPlayer>& player, std::string_view clip, Playback wrap = Playback::Once) {
    if (player)
        PlayAnimation(*player, clip, false, 1, wrap);
}

} // namespace

REFLECT(AddForceOnHit, Component,
        FIELDS(HitForce, HitCollider, CanAddForce, DamageRange, OnHitVFX, OnHitSFX, RigidbodyComponent));
REFLECT(HammerheadAnimController, Component, FIELDS(Owner, ForceOnHit), OPERATIONS(BeginAttack, FinishAttack));
REFLECT(JawsAnimController, Component,
        FIELDS(Parent, TailRotation, MoveSpeed, TurnSpeed, MoveTime, MotorComponent, AnimationComponent, DamageRange,
               OnHitVFX, OnHitSFX),
        OPERATIONS(BeginAttack, FinishAttack));
REFLECT(DumperAnimController, Component, FIELDS(Entity, BombLifetime, BombSpawnTransforms, AnimationComponent),
        OPERATIONS(OnAggroed));
REFLECT(TurtleAnimController, Component, FIELDS(OnSplashVFX, SplashTransforms), OPERATIONS(OnSplash));

void AddForceOnHit::OnCreate() {
    if (!RigidbodyComponent)
        RigidbodyComponent = Self().GetInParents<Body>();
    // Collisions name the part that touched, so its id is kept here for OnCollisionStay to
    // compare.
    if (HitCollider)
        ColliderID = HitCollider->InstanceId();
}

// Forgetting the ships hit lets the next attack strike the same ship again.
void AddForceOnHit::OnDisable() {
    CanAddForce = false;
    HitEnts.clear();
}

// A lasting contact is reported again and again, so HitEnts limits each ship to one blow until the
// component is disabled. Contacts of the creature's other colliders are ignored, as their id
// differs from ColliderID.
void AddForceOnHit::OnCollisionStay(const Collision& collision) {
    if (!CanAddForce || !HitCollider)
        return;
    Ship* ship = collision.Other.Self().GetInParents<Ship>();
    if (!ship || collision.Own.Self().InstanceId() != ColliderID || Contains(HitEnts, ship->Self().InstanceId()))
        return;
    HitEnts.push_back(ship->Self().InstanceId());
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    // Both positions are flattened first, so a difference in height between the two hulls does not
    // tilt the shove. The force acts at the striking part, not at the ship's centre.
    const Vec3 direction =
        DirectionToFlat(Flat(collision.Own.Self().Position()), Flat(collision.Other.Self().Position()));
    ship->AddForce(direction * HitForce, HitCollider->Position());
    ship->PlayFollowVFX(OnHitVFX, collision.Other.Self().Position(), Quat());
    ship->Hit(DamageRange.GetRandom(), true, true, true);
}

void HammerheadAnimController::OnCreate() {
    if (!Owner)
        Owner = OwningEnemy(Self());
    // The ramming component may sit above this object or on another branch of the enemy, so the
    // search goes up first and then down from the owner.
    if (!ForceOnHit)
        ForceOnHit = Self().GetInParents<AddForceOnHit>(Inactive::Include);
    if (!ForceOnHit && Owner)
        ForceOnHit = Owner->Self().GetInChildren<AddForceOnHit>(Inactive::Include);
    // The hit's values go into the ramming component, since that is what deals the blow.
    if (ForceOnHit)
        MonsterHit{ForceOnHit->DamageRange, ForceOnHit->OnHitVFX, ForceOnHit->OnHitSFX}.CopyFrom(Self());
}

void HammerheadAnimController::BeginAttack() {
    if (ForceOnHit)
        ForceOnHit->SetEnabled(true);
}

// Disabling the component ends the ramming and clears its list of ships through OnDisable.
void HammerheadAnimController::FinishAttack() {
    if (ForceOnHit)
        ForceOnHit->SetEnabled(false);
    if (Owner)
        Owner->PlayAnimation("Move", false, 1, Playback::Loop);
}

void JawsAnimController::OnCreate() {
    if (!Parent)
        Parent = OwningEnemy(Self());
    if (!MotorComponent)
        MotorComponent = Self().GetInParents<BoatMotor>();
    if (!AnimationComponent)
        AnimationComponent = Self().GetInChildren<ClipPlayer>(Inactive::Include);
    MonsterHit{DamageRange, OnHitVFX, OnHitSFX}.CopyFrom(Self());
}

void JawsAnimController::BeginAttack() {
    if (!TailRotation)
        return;
    // Enabled first and then restarted, so each attack begins the tail's turn from its start.
    TailRotation->SetEnabled(true);
    TailRotation->Restart();
}

// The lunge starts as the attack clip finishes. Lunge uses both the enemy and the motor before its
// first check, so both are required here.
void JawsAnimController::FinishAttack() {
    if (Parent && MotorComponent)
        StartRoutine(Lunge());
}

// Drives the creature forward for MoveTime seconds and bites what its nose meets. The list of
// struck targets is local, so a target is bitten once a lunge but can be bitten again in the next.
Routine JawsAnimController::Lunge() {
    std::vector<ObjectId> struck;
    // Takes the hull from the motor. This has to come before Steer starts, because Steer runs only
    // while the flag is down.
    MotorComponent->ShouldProcessMove = false;
    const Ref<CapsuleCollider> capsule = Parent->GetDamageCollider();
    const float fullHeight = capsule ? capsule->Height : 0;
    const float startHeight = Parent->Self().Position().y;
    if (capsule)
        capsule->Height = fullHeight * ShrunkCapsule;
    StartRoutine(Steer());
    const MonsterHit hit{DamageRange, OnHitVFX, OnHitSFX};

    for (float t = 0; t < MoveTime && Parent; t += Time::Delta()) {
        const SceneObject& body = Parent->Self();
        // Half the shortened capsule: a height of 4 shrinks to 2.4, so the bite is centred 1.2
        // ahead of the body and reaches from 0.95 to 1.45. Read each frame, it follows the
        // capsule's current height.
        const float reach = capsule ? capsule->Height / 2 : 0;
        for (Collider* collider : Physics::OverlapSphere(body.Position() + body.Forward() * reach, BiteRadius,
                                                         FRIENDLY_LAYER_MASK, Physics::NoLimit, Triggers::Ignore)) {
            const Ref<IDamageable> target = GetDamageable(collider->Self());
            if (!target || Contains(struck, target.Id()))
                continue;
            struck.push_back(target.Id());
            hit.Land(*target, collider->Self().Position());
            BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
            Play(AnimationComponent, "Close");
        }
        co_await NextFrame();
    }

    // Raising the flag gives the hull back to the motor and ends Steer. The enemy may have gone
    // during the lunge, so each part is checked by itself before it is restored.
    if (MotorComponent)
        MotorComponent->ShouldProcessMove = true;
    if (capsule)
        capsule->Height = fullHeight;
    if (Parent) {
        // The lunge follows the hull's forward direction and may have changed its height; it ends
        // at the height it began at.
        const Vec3 here = Parent->Self().Position();
        Parent->Self().SetPosition({here.x, startHeight, here.z});
    }
    if (TailRotation)
        TailRotation->SetEnabled(false);
    Play(AnimationComponent, "Move");
}

// Sets the velocity anew at each physics step until Lunge raises the flag. Without a target the
// creature runs straight on. The velocity is taken before the turn, so a change of heading shows
// in the next step.
Routine JawsAnimController::Steer() {
    while (MotorComponent && !MotorComponent->ShouldProcessMove && Parent) {
        SceneObject& body = Parent->Self();
        const Ref<Body> hull = Parent->RigidbodyComponent();
        if (hull)
            hull->Velocity = body.Forward() * MoveSpeed;
        if (const IDamageable* target = Parent->BehaviorInfo ? Parent->BehaviorInfo->TargetAttack.Get() : nullptr) {
            // Level, so that a lunge never tips the hull.
            const Vec3 wanted = DirectionToFlat(body.Position(), target->GetTransform().Position());
            // TurnSpeed is in radians a second: at 1, a physics step of 0.02 seconds allows a turn
            // of about 1.15 degrees.
            const Vec3 forward = RotateTowards(body.Forward(), wanted, glm::degrees(TurnSpeed * Time::PhysicsStep), 0);
            body.SetRotation(Facing(forward));
        }
        co_await NextPhysicsStep();
    }
}

void DumperAnimController::OnCreate() {
    if (!Entity)
        Entity = Self().GetInParents<BrinkoAIEntity>();
    if (!AnimationComponent)
        AnimationComponent = Self().GetInChildren<ClipPlayer>(Inactive::Include);
}

void DumperAnimController::OnAggroed() {
    if (Collider* collider = Self().GetInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(true);
    // The handle keeps a repeated alarm from starting a second cycle beside the first.
    if (!Cycle)
        Cycle = StartRoutine(DumpCycle());
}

// Bombs fall 3 seconds in, the "Down" clip plays at 3.5 and the oil follows a frame later; the
// next bombs come about 8.5 seconds after the last. The test stands at the end, so there is at
// least one round, and a round under way is finished even if the dumper calms down or dies
// meanwhile.
Routine DumperAnimController::DumpCycle() {
    do {
        co_await Seconds(RoundPause);
        PlaceBombs();
        Play(AnimationComponent, "Up");
        co_await Seconds(DropPause);
        Play(AnimationComponent, "Down");
        co_await NextFrame();
        PlaceOil();
        co_await Seconds(NextRoundPause);
    } while (Entity && Entity->IsAggro() && Entity->Health() > 0);
    // Cleared so that OnAggroed can start the cycle again.
    Cycle = {};
}

// Sinks the bombs still afloat from the last round, then lays one at each place that is set. The
// sinking runs as a routine of the bomb itself, not of the dumper.
void DumperAnimController::PlaceBombs() {
    for (const Ref<MarauderBomb>& bomb : Bombs)
        if (bomb && bomb->Self().IsActive())
            bomb->StartRoutine(bomb->Sink(BombLifetime));
    Bombs.clear();
    const int layer = Entity ? Entity->Self().Layer() : Self().Layer();
    for (const Ref<SceneObject>& place : BombSpawnTransforms) {
        if (!place)
            continue;
        const Ref<MarauderBomb> bomb =
            BrinkoObjectManager::Instance->GetWeapon<MarauderBomb>(E_POOL_WEAPON::MARAUDER_BOMB);
        if (!bomb)
            continue;
        SceneObject& object = bomb->Self();
        bomb->OnExplosionVFX = E_POOL_VFX::EXPLOSION_DARK1;
        // A pooled bomb can keep the state of its last use, so place, turn, scale and layer are
        // set before it is activated. Its physics and its fuse follow once it is active.
        object.SetPosition(place->Position());
        object.SetRotation(FromEuler(Random.Float(0, 360), Random.Float(0, 360), Random.Float(0, 360)));
        object.SetLocalScale(Vec3(1));
        object.SetLayerOfTree(layer);
        object.SetActive(true);
        bomb->SetPhysicsActive(true);
        bomb->ProximityIgnite(BombTrigger, BombDamage, FRIENDLY_LAYER_MASK, false);
        Bombs.push_back(bomb);
    }
}

void DumperAnimController::PlaceOil() {
    // Oil goes among the bombs of this round; a round that laid none spills none.
    std::vector<Vec3> placed;
    for (const Ref<MarauderBomb>& bomb : Bombs)
        if (bomb)
            placed.push_back(bomb->Self().Position());
    // Also keeps the mean below from dividing by zero.
    if (placed.empty())
        return;
    const Ref<StatusEffectOnTouch> oil =
        BrinkoObjectManager::Instance->GetWeapon<StatusEffectOnTouch>(E_POOL_WEAPON::MARAUDER_OIL);
    if (!oil)
        return;
    // The oil lies at the mean of the bombs: with bombs at x 0, 2 and 4 it goes to x 2, lifted by
    // OilLift.
    Vec3 centre{0};
    for (const Vec3 point : placed)
        centre += point;
    centre /= static_cast<float>(placed.size());
    SceneObject& object = oil->Self();
    object.SetLayerOfTree(Self().Layer());
    object.SetPosition(centre + Vec3{0, OilLift, 0});
    object.SetRotation({});
    object.SetLocalScale(Vec3(1));
    object.SetActive(true);
    oil->Setup(FRIENDLY_LAYER_MASK, true, OilLifetime);
}

// NONE turns the splash off. Each effect is moved to the water's level, whatever the height of the
// part it marks.
void TurtleAnimController::OnSplash() {
    if (OnSplashVFX == E_POOL_VFX::NONE)
        return;
    for (const Ref<SceneObject>& place : SplashTransforms)
        if (place)
            BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, 1,
                                                   {.Position = WaterLevel(place->Position()), .ApplyShape = true});
}

} // namespace skerrow
