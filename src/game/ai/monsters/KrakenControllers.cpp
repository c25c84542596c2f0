/*
 * Turns the clip events of a kraken's arms, head and mouth into hits, and passes the fight between
 * head and mouth. The head's Attack makes the mouth rise and follow the player's ship; the mouth's
 * Submerge makes the head surface again. A bite pins the ships it catches in a shared list, and
 * DoneAttacking has to run to free them. Arm and mouth take their damage, effect and sound from
 * the enemy's first attack when they are created.
 */
#include "game/ai/monsters/KrakenControllers.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/monsters/MonsterHits.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/weapons/effects/Wakes.h"

namespace skerrow {
namespace {

/// Its splat is heard over the fight, even when the ship has gone down.
constexpr float SplatVolume = 2;
/// The head dives out of reach of the guns only once it is under.
constexpr float DiveSeconds = 1.5f;

void Play(const Ref<ClipPlayer>& player, std::string_view clip, float speed = 1, Playback wrap = Playback::Once) {
    if (player)
        PlayAnimation(*player, clip, false, speed, wrap);
}

/// Where on the target an effect shows: the point of its collider nearest to `from`, at the collider's own height.
Vec3 StrikePoint(const Collider& collider, Vec3 from) {
    // Seen from x = 5, a hull whose bounds span x from -1 to 1 gives x = 1, the side that faces
    // the blow. The height of the bounds is dropped, so the effect sits level with the collider.
    const Vec3 nearest = collider.WorldBounds().ClosestPoint(from);
    return {nearest.x, collider.Self().Position().y, nearest.z};
}

} // namespace

REFLECT(KrakenArmAnimController, Component,
        FIELDS(StartAttackTransform, EndAttackTransform, AttackRadius, OnHitVFX, OnHitSFX, DamageRange,
               AnimationComponent),
        OPERATIONS(Attack, DoneAttacking));
REFLECT(KrakenHeadAnimController, Component, FIELDS(KrakenMouth, Wake, Enemy, AnimationComponent),
        OPERATIONS(Surface, ResumeMove, SetTargetable, SetUntargetable, Attack));
REFLECT(KrakenMouthAnimControlller, Component,
        FIELDS(KrakenHead, Scale, AnimSpeed, AttackRadius, LeadAmount, ShouldFollow, OnHitVFX, OnHitSFX, DamageRange,
               AnimationComponent),
        OPERATIONS(MouthRise, StopFollow, Attack, DoneAttacking, Submerge));

void KrakenArmAnimController::OnCreate() {
    if (!AnimationComponent)
        AnimationComponent = Self().GetInChildren<ClipPlayer>(Inactive::Include);
    // The temporary holds references to these three fields, so the copy lands in the component
    // itself.
    MonsterHit{DamageRange, OnHitVFX, OnHitSFX}.CopyFrom(Self());
}

// Does nothing until both ends of the arm are set. The effect shows on the side of the target
// nearest to the tip, wherever along the arm it was caught.
void KrakenArmAnimController::Attack() {
    if (!StartAttackTransform || !EndAttackTransform)
        return;
    const Vec3 tip = EndAttackTransform->Position();
    const MonsterHit hit{DamageRange, OnHitVFX, OnHitSFX};
    for (Collider* collider : Physics::OverlapCapsule(StartAttackTransform->Position(), tip, AttackRadius,
                                                      FRIENDLY_LAYER_MASK, Physics::NoLimit, Triggers::Ignore)) {
        const Ref<IDamageable> target = GetDamageable(collider->Self());
        if (!target)
            continue;
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX, SplatVolume, true, true);
        hit.Land(*target, StrikePoint(*collider, tip));
    }
}

void KrakenArmAnimController::DoneAttacking() {
    Play(AnimationComponent, "move");
}

void KrakenHeadAnimController::OnCreate() {
    if (!Enemy)
        Enemy = OwningEnemy(Self());
    if (!AnimationComponent)
        AnimationComponent = Self().GetInChildren<ClipPlayer>(Inactive::Include);
}

// The mouth's root leaves the head's tree in OnFirstFrame, so destroying the head would not take
// it along. The root goes rather than the controller, which is a child of it.
void KrakenHeadAnimController::OnDestroy() {
    if (KrakenMouth && KrakenMouth->TransformComponent)
        Destroy(*KrakenMouth->TransformComponent);
}

void KrakenHeadAnimController::Surface() {
    Play(AnimationComponent, "surface");
    if (Wake)
        Wake->PlayParticle(VelocitySource::Body);
}

// Ends the dive that SetUntargetable began: the head can be hurt again before its looping clip
// starts.
void KrakenHeadAnimController::ResumeMove() {
    SetTargetable();
    Play(AnimationComponent, "move", 1, Playback::Loop);
}

void KrakenHeadAnimController::SetTargetable() {
    if (!Enemy)
        return;
    Enemy->RegisterHealthbar();
    Enemy->SetTargetable(true);
    if (const Ref<CapsuleCollider> hull = Enemy->GetDamageCollider())
        hull->SetEnabled(true);
}

// The health bar and the targeting go at once, but the hull stays solid for DiveSeconds, while the
// head is still sinking. The enemy may be gone when the delay ends, so it is checked again then.
void KrakenHeadAnimController::SetUntargetable() {
    if (!Enemy)
        return;
    Enemy->UnregisterHealthbar();
    Enemy->SetTargetable(false);
    InvokePauseable(
        this,
        [this] {
            if (Enemy)
                if (const Ref<CapsuleCollider> hull = Enemy->GetDamageCollider())
                    hull->SetEnabled(false);
        },
        DiveSeconds);
}

// The head's wake stops while the mouth hunts; Surface starts it again.
void KrakenHeadAnimController::Attack() {
    if (KrakenMouth)
        KrakenMouth->MouthRise();
    if (Wake)
        Wake->StopParticle();
}

void KrakenMouthAnimControlller::OnCreate() {
    // Has to be read before OnFirstFrame detaches the root, and it stays the handle by which the
    // mouth is moved, scaled and destroyed.
    TransformComponent = Self().Parent();
    if (!AnimationComponent)
        AnimationComponent = Self().GetInChildren<ClipPlayer>(Inactive::Include);
    MonsterHit{DamageRange, OnHitVFX, OnHitSFX}.CopyFrom(Self());
}

void KrakenMouthAnimControlller::OnFirstFrame() {
    if (!TransformComponent)
        return;
    // Cut loose, the mouth no longer moves with the head. The scale is set after the detach, since
    // from then on it is relative to no parent.
    TransformComponent->SetParent(nullptr);
    TransformComponent->SetLocalScale(Scale);
}

void KrakenMouthAnimControlller::MouthRise() {
    // Set before the routine starts, because Follow tests it before its first move and would end
    // at once after an earlier StopFollow.
    ShouldFollow = true;
    Play(AnimationComponent, "mouth", AnimSpeed);
    StartRoutine(Follow());
}

// Keeps the mouth LeadAmount ahead of the ship until StopFollow, the ship's death or the loss of
// the root. With the ship's target point at x 10, z 5, its bow towards +z and a lead of 1, the
// mouth sits at x 10, z 6, at its own height. Once the loop ends the mouth stays put, so a ship
// that sails on can escape the bite.
Routine KrakenMouthAnimControlller::Follow() {
    if (TransformComponent)
        TransformComponent->SetLocalScale(Scale);
    const Ref<Ship> player = GameManager::GetPlayer();
    while (ShouldFollow && player && player->Health() > 0 && TransformComponent) {
        const Vec3 ahead = player->GetDamageTargetPosition() + player->Self().Forward() * LeadAmount;
        TransformComponent->SetPosition({ahead.x, TransformComponent->Position().y, ahead.z});
        co_await NextFrame();
    }
}

// Strikes what lies within AttackRadius of the mouth's root, then pins whatever has a BoatMotor.
// HitEnts starts afresh with each bite, while Held keeps its ships until DoneAttacking.
void KrakenMouthAnimControlller::Attack() {
    HitEnts.clear();
    const SceneObject& root = TransformComponent ? *TransformComponent : Self();
    const Vec3 centre = root.Position();
    const MonsterHit hit{DamageRange, OnHitVFX, OnHitSFX};
    for (Collider* collider :
         Physics::OverlapSphere(centre, AttackRadius, FRIENDLY_LAYER_MASK, Physics::NoLimit, Triggers::Ignore)) {
        BrinkoDebug::Log(fmt::format("Found collider: {}", collider->Self().Name), this);
        const Ref<IDamageable> target = GetDamageable(collider->Self());
        if (!target)
            continue;
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX, SplatVolume, true, false);
        if (!Contains(HitEnts, target))
            HitEnts.push_back(target);
        hit.Land(*target, StrikePoint(*collider, centre));
        if (BoatMotor* motor = target->GetTransform().Get<BoatMotor>()) {
            const Ref<Body> body = target->RigidbodyComponent();
            // A ship caught by several of its colliders is entered once, so it is released once.
            // Both the body and the motor are stopped, and DoneAttacking has to undo both.
            if (!Contains(Held, target))
                Held.push_back(target);
            if (body)
                body->IsKinematic = true;
            motor->CanMove = false;
        }
    }
}

// The list is emptied as it is taken, so a second call, such as the one from OnDisable after the
// clip's own, finds nothing to release.
void KrakenMouthAnimControlller::DoneAttacking() {
    // A ship brought back by its second life has to sail again, so every ship held that still floats is let go.
    for (const Ref<IDamageable>& held : std::exchange(Held, {})) {
        if (!held || held->IsDead())
            continue;
        if (BoatMotor* motor = held->GetTransform().Get<BoatMotor>())
            motor->CanMove = true;
        if (const Ref<Body> body = held->RigidbodyComponent())
            body->IsKinematic = false;
    }
}

// Notes where the mouth went down before the head is told to surface; without a head, the position
// is all that changes.
void KrakenMouthAnimControlller::Submerge() {
    if (TransformComponent)
        LastPosition = TransformComponent->Position();
    if (KrakenHead)
        KrakenHead->Surface();
}

} // namespace skerrow
