/*
 * Fires a ray that stays on its owner and strikes what lies along it at one-second steps.
 * StartRaycast stores the targets and the mask, then starts two independent routines: LookAt turns
 * the ray, while Burn plays the emitters, calls DoRaycast for each tick and puts the ray away.
 * They meet only in the object's own position and rotation, which DoRaycast reads afresh at each
 * strike. Losing the owner or the target therefore stops the turning, but not the burning.
 */
#include "game/weapons/beams/Raycast.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"

namespace skerrow {

REFLECT_RECORD(RaycastInfo, FIELDS(CapsuleRadius, Durtation, LookAtSpeed, StartLookAtTarget, LookType, LookTolerance));
REFLECT(Raycast, Projectile, FIELDS(RaycastConfig), OPERATIONS(OnOwnerKilled));

void Raycast::OnCreate() {
    // Unlike other shots it has no body of its own, and it never flies.
    ParticleSystemComps = Self().GetAllInChildren<ParticleEmitter>(Inactive::Include);
}

void Raycast::StartRaycast(IDamageable* owner, IDamageable* target, const RaycastInfo& config) {
    RaycastConfig = config;
    Owner = owner;
    Target = target;
    if (owner)
        Self().SetLayerOfTree(owner->Layer());
    // Without a target the mask is worked out from the ray's own layer, so the owner's layer has
    // to be set before this.
    TargetMask = target ? GetTargetLayerMask(target->Layer()) : GetInvertedTargetLayerMask(Self().Layer());
    if (!ParticleSystemComps.empty()) {
        ParticleSystemComps.front()->Collision.Enabled = true;
        ParticleSystemComps.front()->Collision.Mask = TargetMask;
    }
    Self().SetActive(true);
    StartRoutine(LookAt());
    StartRoutine(Burn());
}

Routine Raycast::LookAt() {
    if (RaycastConfig.StartLookAtTarget && Target)
        Self().LookAt(Target->GetDamageTargetPosition());
    else
        Self().SetLocalRotation({});
    // Without a target this loop never starts, and the ray keeps the zeroed local rotation, in
    // line with its parent.
    while (Self().IsActiveInScene() && Owner && Target) {
        const Vec3 aim = Target->GetDamageTargetPosition();
        const SceneObject* parent = Self().Parent();
        switch (RaycastConfig.LookType) {
        case E_RAYCAST_LOOK_TYPE::STRAIGHT: break;
        case E_RAYCAST_LOOK_TYPE::RESTRICTED:
            if (parent && IsForwardFacingTarget(*parent, aim, RaycastConfig.LookTolerance))
                TurnTowards(aim);
            break;
        case E_RAYCAST_LOOK_TYPE::FREE: TurnTowards(aim); break;
        }
        co_await NextFrame();
    }
}

void Raycast::TurnTowards(Vec3 point) {
    const Quat wanted = LookDirection(Self().Position(), point);
    // The turn covers a share of the remaining angle, so it slows as it closes in: at a
    // LookAtSpeed of 2 and 60 frames a second, about a thirtieth per frame.
    Self().SetRotation(Slerp(Self().Rotation(), wanted, RaycastConfig.LookAtSpeed * Time::Delta()));
}

Routine Raycast::Burn() {
    for (const Ref<ParticleEmitter>& emitter : ParticleSystemComps) {
        emitter->Self().SetActive(true);
        emitter->Play(Reaching::ThisOnly);
    }
    // A duration of 2.5 gives three strikes, at 0, 1 and 2 seconds, and the emitters stop at 3. A
    // duration of 0 gives none.
    for (int tick = 0; tick < TickCount(RaycastConfig.Durtation); ++tick) {
        DoRaycast();
        co_await Seconds(1);
    }
    for (const Ref<ParticleEmitter>& emitter : ParticleSystemComps)
        emitter->Stop(Reaching::ThisOnly);
    ThrowHitEvent(nullptr);

    // The wait lets particles already thrown live out their time before the object is hidden.
    const float lifetime = ParticleSystemComps.empty() ? 0 : ParticleSystemComps.front()->Lifetime.Min;
    co_await Seconds(lifetime + ReturnDelay);
    // OnOwnerKilled may have given the ray up during the wait; going on would do so a second time.
    if (!Self().IsActiveInScene())
        co_return;
    // The player's item keeps its ray for the next firing; put away, it waits out of sight and out of the way.
    if (Self().Layer() == LAYER_PLAYER)
        Self().SetActive(false);
    else
        StashOrDestroy(this);
}

float Raycast::Reach() const {
    if (ParticleSystemComps.empty())
        return 0;
    ParticleEmitter& ray = *ParticleSystemComps.front();
    // The lowest speed and lifetime are used, so the strikes reach no farther than the slowest,
    // shortest-lived particles.
    return ray.WorldTravel(ray.Speed.Min, ray.Lifetime.Min);
}

void Raycast::DoRaycast() {
    const Vec3 start = Self().Position();
    // With no emitter the reach is 0 and both ends coincide, which leaves a ball of CapsuleRadius
    // around the ray's own position.
    const Vec3 end = start + Self().Forward() * Reach();
    for (const Collider* collider :
         Physics::OverlapCapsule(start, end, RaycastConfig.CapsuleRadius, TargetMask, MostColliders)) {
        if (collider->IsTrigger)
            continue;
        if (const Ref<IDamageable> target = GetDamageable(*collider)) {
            target->Hit(Damage(), true, true, true);
            ApplyStatusEffects(target.Get());
        }
    }
}

} // namespace skerrow
