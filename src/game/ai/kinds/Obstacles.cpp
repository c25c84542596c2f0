/*
 * Drops an obstacle from the sky and turns it into a floating target. OnStart lets the body fall
 * and sets timers; OnCollisionEnter damages friendly ships, splashes on terrain and counts those
 * touches; SetTargetable without arguments then settles it. Being targetable doubles as the mark
 * that the fall is over, so collisions are ignored from then on. Kill sinks the wreck with a
 * tween.
 */
#include "game/ai/kinds/Obstacles.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {
namespace {

constexpr float LayerChangeDelay = 1;
constexpr float TargetableDelay = 5;
constexpr float AfterGroundDelay = 3;
constexpr float FallingDrag = 0.5f;
constexpr float SettledDrag = 20;
constexpr float SettledAngularDrag = 10;
constexpr float SunkDrag = 100;
constexpr float SinkDepth = -2;
constexpr float SinkSeconds = 5;
constexpr float WreckSeconds = 20;
/// Lying no higher than this on a ship, it rests there as on the water.
constexpr float LowLanding = 0.5f;
constexpr float ProbeDepth = -5;

void Fall(Body& body) {
    body.IsKinematic = false;
    body.UseGravity = true;
    body.Frozen = FrozenAxes::None();
}

} // namespace

REFLECT(BrinkoObstacle, BrinkoEnemy);
REFLECT(BrinkoFallingObstacle, BrinkoObstacle, FIELDS(CollisionDamage));

void BrinkoFallingObstacle::OnStart() {
    // Not set down on the water as a ship is: it falls there.
    StartPos = Self().Position();
    BrinkoAIEntity::SetTargetable(false);
    Fall(*RigidbodyComponent());
    InvokePauseable(
        this,
        [this] {
            Body& body = *RigidbodyComponent();
            Fall(body);
            body.Drag = body.AngularDrag = FallingDrag;
            UpdateLayer(LAYER_STATIC_OBSTACLES);
        },
        LayerChangeDelay);
    // Makes it shootable after 5 seconds even if it has touched nothing; the setter with an
    // argument is used here, not the one that changes drag, gravity and layer.
    InvokePauseable(this, [this] { BrinkoAIEntity::SetTargetable(true); }, TargetableDelay);
}

float BrinkoFallingObstacle::CalculateDeathAnimationDelay() {
    return WreckSeconds;
}

void BrinkoFallingObstacle::OnCollisionEnter(const Collision& collision) {
    if (IsTargetable() || IsDead())
        return;
    const SceneObject& other = collision.Other.Self();
    bool low = false;
    if (const Ref<IDamageable> ship = GetDamageable(other)) {
        const Ref<Body> body = ship->RigidbodyComponent();
        if (body && IsInFriendlyLayerMask(body->Self()))
            low = StrikeShip(*ship, other);
    }
    if (other.Layer() == LAYER_TERRAIN) {
        // The first touch starts a 3 second timer, and a second touch while it is pending does not
        // start another. Touching at 2 and 4 seconds settles it at 4, not 5, because the count
        // reaches 2.
        if (!TargetMicroEvent || !TargetMicroEvent->Action)
            TargetMicroEvent = InvokePauseable(this, [this] { SetTargetable(); }, AfterGroundDelay);
        ++NumTimesHitWater;
        Splash(collision);
    }
    if (low || NumTimesHitWater >= MAX_NUM_HIT_WATER)
        SetTargetable();
}

bool BrinkoFallingObstacle::StrikeShip(IDamageable& ship, const SceneObject& /*other*/) {
    ship.Hit(CollisionDamage.GetRandom(), true, true, true);
    const Vec3 here = Self().Position();
    const Ref<CapsuleCollider> hull = ship.GetDamageCollider();
    ship.PlayFollowVFX(E_POOL_VFX::EXPLOSION_SMOKE_TALL,
                       hull ? hull->ClosestPoint(here) : ship.GetDamageTargetPosition(), Quat(), false);
    BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::EXPLOSION_BLAST_DEBRIS, 1, false, true);
    const Ref<CapsuleCollider> own = GetDamageCollider();
    // The point of its own collider nearest to a spot deep below stands for its underside: at
    // height 0.3 it settles on the ship, at 1.2 it goes on falling.
    const Vec3 probe{here.x, ProbeDepth, here.z};
    return own && own->ClosestPoint(probe).y <= LowLanding;
}

void BrinkoFallingObstacle::Splash(const Collision& collision) {
    for (const ContactPoint& contact : collision.Contacts) {
        // The ground lies under the water, so each splash is raised to the surface above its
        // contact.
        BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::SPLASH_BIG, WaterLevel(contact.Point));
        BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::WHALE_BREACH_END_SPLASH, 1, false, true);
    }
}

void BrinkoFallingObstacle::SetTargetable() {
    BrinkoAIEntity::SetTargetable(true);
    // Drops the pending timer, so that settling by a second touch or on a ship is not followed by
    // another.
    RemovePauseableEvent(TargetMicroEvent);
    Body& body = *RigidbodyComponent();
    body.Drag = SettledDrag;
    body.AngularDrag = SettledAngularDrag;
    body.UseGravity = false;
    body.Frozen = FrozenAxes::Afloat();
    UpdateLayer(LAYER_ENEMY);
}

void BrinkoFallingObstacle::Kill() {
    BrinkoObstacle::Kill();
    Body& body = *RigidbodyComponent();
    body.Drag = body.AngularDrag = SunkDrag;
    // A position tween already on the object is left to run; a second one would start the sinking
    // over from the present height.
    if (Self().Get<PositionTween>())
        return;
    const Vec3 here = Self().Position();
    PositionTween::StartInWorld(Self(), SinkSeconds, {here.x, SinkDepth, here.z});
}

} // namespace skerrow
