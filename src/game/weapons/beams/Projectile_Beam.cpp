/*
 * Runs a beam that leaps from target to target and strikes at each stop. StartBeamTravel stores
 * the settings and starts BeamTravelCallback, which alternates FindNextTarget with the virtual
 * MoveBeamToTarget, the step that Laser_Beam replaces with a longer burn. Origin and CurrentTarget
 * are the state they share: a search moves them one hull along the chain, and the drawing code
 * reads them. IsWaiting decides who draws the line, Travel while the head is running and OnUpdate
 * while the beam rests.
 */
#include "game/weapons/beams/Projectile_Beam.h"

#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/effects/MaterialComponents.h"

namespace skerrow {

namespace {

constexpr float StartWidth = 0.5f;
constexpr float NarrowestWidth = 0.25f;
/// A search finds nothing this far away or farther.
constexpr float FarthestChoice = 999;

// Travel and OnUpdate both take the line's ends from here, so the line keeps its height when one
// hands over to the other.
Vec3 LinePoint(const IDamageable& end) {
    return end.GetDamageTargetPosition() + Axis::Up * 0.15f;
}

} // namespace

REFLECT(Projectile_Beam, Projectile,
        FIELDS(MaxNumTargets, ChainDistance, DamageReduction, LineReduction, BeamRenderer, BeamParticle, BeamAnimator,
               TravelTime, StayTime));
REFLECT(Laser_Beam, Projectile_Beam);

void Projectile_Beam::OnCreate() {
    Projectile::OnCreate();
    if (!BeamRenderer)
        BeamRenderer = Self().GetInChildren<LineRibbon>(Inactive::Include);
    if (!BeamParticle)
        BeamParticle = Self().GetInChildren<ParticleEmitter>(Inactive::Include);
}

void Projectile_Beam::OnEnable() {
    Projectile::OnEnable();
    if (BeamRenderer && BeamRenderer->Material)
        BeamRenderer->Material->TextureOffset = Vec2(0);
    // Narrow shrinks the width during a chain, so a beam that is used again has to be set back to
    // its starting width.
    SetLineWidth(StartWidth);
}

void Projectile_Beam::OnUpdate() {
    // While the head is still running, IsWaiting is false and this leaves the line alone;
    // otherwise it would stretch at once to the full distance.
    if (!IsWaiting || !Origin || !CurrentTarget || !Origin->RigidbodyComponent() ||
        !CurrentTarget->RigidbodyComponent() || !BeamRenderer)
        return;
    BeamRenderer->Points.front() = LinePoint(*Origin);
    BeamRenderer->Points.back() = LinePoint(*CurrentTarget);
    if (BeamParticle)
        BeamParticle->Self().SetPosition(CurrentTarget->GetDamageTargetPosition());
}

void Projectile_Beam::StartBeamTravel(IDamageable* owner, IDamageable* target, float travelTime, float stayTime,
                                      int numTargets, float chainDist, float dmgReduction, float lineReduction) {
    Origin = owner;
    CurrentTarget = target;
    TravelTime = travelTime;
    StayTime = stayTime;
    MaxNumTargets = numTargets;
    ChainDistance = chainDist;
    DamageReduction = dmgReduction;
    LineReduction = lineReduction;
    TargetLayer = target ? target->Layer() : 0;
    HitEnts.clear();
    // The first target counts as struck from the outset, so the chain cannot leap back to it.
    if (target)
        HitEnts.push_back(target->InstanceID());
    StartRoutine(BeamTravelCallback());
}

void Projectile_Beam::SetScrollSpeed(Vec2 speed) {
    if (!BeamAnimator)
        BeamAnimator = Self().GetInChildren<UVAnimator>(Inactive::Include);
    if (!BeamRenderer)
        BeamRenderer = Self().GetInChildren<LineRibbon>(Inactive::Include);
    if (BeamAnimator)
        BeamAnimator->Speed = speed;
}

void Projectile_Beam::SetLineWidth(float width) {
    if (BeamRenderer)
        BeamRenderer->WidthCurve = Curve::Constant(std::clamp(width, 0.f, 1.f));
}

float Projectile_Beam::LineWidth() const {
    return BeamRenderer ? BeamRenderer->WidthCurve.Evaluate(0) : 0;
}

// The first pass goes to the given target without a search; each later one searches around the
// current target. A failed search does not end the loop, but uses up one of the MaxNumTargets
// passes. Once CurrentTarget is gone, the remaining passes just narrow the beam, with no waiting
// between them.
Routine Projectile_Beam::BeamTravelCallback() {
    for (int i = 0; i < MaxNumTargets; ++i) {
        if (i == 0)
            co_await MoveBeamToTarget();
        else if (CurrentTarget && FindNextTarget(CurrentTarget->GetDamageTargetPosition()))
            co_await MoveBeamToTarget();
        else if (!CurrentTarget)
            Narrow();
    }
    // The event without a target marks the end of the chain. It is thrown before the chain's state
    // is cleared and the beam given up.
    ThrowHitEvent(nullptr);
    HitEnts.clear();
    Origin = nullptr;
    CurrentTarget = nullptr;
    StashOrDestroy(this);
}

bool Projectile_Beam::FindNextTarget(Vec3 from) {
    Ref<IDamageable> chosen;
    float best = FarthestChoice;
    // MostCandidates caps the colliders before the checks below, so triggers, dead hulls and hulls
    // already struck can take up places in it.
    for (const Collider* collider :
         Physics::OverlapSphere(from, ChainDistance, LayerMask::Of(TargetLayer), MostCandidates)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> candidate = GetDamageable(*collider);
        if (!candidate || candidate->Health() <= 0 || Contains(HitEnts, candidate->InstanceID()))
            continue;
        const float distance = DistanceTo(Flat(from), Flat(candidate->GetDamageTargetPosition()));
        // The strict comparison keeps the first of two equally near candidates. Distance is
        // measured on the flattened positions, so a difference in height does not affect the
        // choice.
        if (distance < best) {
            best = distance;
            chosen = candidate;
        }
    }
    if (chosen) {
        HitEnts.push_back(chosen->InstanceID());
        // The hull just left becomes the start of the next leap, so the beam grows from there and
        // not from the firer.
        if (CurrentTarget)
            Origin = CurrentTarget;
        CurrentTarget = chosen;
    }
    // This runs whether or not a hull was found, and before the next strike, so the second target
    // already meets the reduced damage.
    Narrow();
    return chosen && CurrentTarget;
}

void Projectile_Beam::Narrow() {
    // From a width of 0.5 with a LineReduction of 0.1, successive calls give 0.4, 0.3 and then
    // 0.25, where the width stays.
    SetLineWidth(std::max(NarrowestWidth, LineWidth() - LineReduction));
    // The cast drops the fraction each time, and the losses add up: 10 with a factor of 0.75
    // becomes 7, then 5.
    HitInfo.Damage = static_cast<int>(DamageReduction * static_cast<float>(HitInfo.Damage));
}

Routine Projectile_Beam::Travel() {
    IsWaiting = false;
    // With a TravelTime of 0 the body never runs, so the division by it is not reached and the
    // strike follows at once.
    for (float t = 0; t < TravelTime;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        if (Origin && CurrentTarget && BeamRenderer) {
            const Vec3 start = LinePoint(*Origin);
            const Vec3 head = Lerp(start, LinePoint(*CurrentTarget), std::clamp(t / TravelTime, 0.f, 1.f));
            BeamRenderer->Points.front() = start;
            BeamRenderer->Points.back() = head;
            if (BeamParticle)
                BeamParticle->Self().SetPosition(head);
        } else if (BeamParticle && BeamRenderer) {
            // With an end of the beam lost, the head's time still runs out while the particles
            // wait at the line's near end.
            BeamParticle->Self().SetPosition(BeamRenderer->Points.front());
        }
        t += Time::Delta();
        co_await NextFrame();
    }
}

Routine Projectile_Beam::MoveBeamToTarget() {
    co_await Travel();
    // The target may have gone during the run; the strike is then skipped, but the stay is still
    // waited out.
    if (CurrentTarget) {
        CurrentTarget->Hit(Damage(), true, true, true);
        StatusEffect::TryApplyStatusEffects(CurrentTarget.Get(), StatusEffects);
    }
    IsWaiting = true;
    co_await Seconds(StayTime);
    IsWaiting = false;
}

Routine Laser_Beam::MoveBeamToTarget() {
    co_await Travel();
    IsWaiting = true;
    co_await Burn();
    IsWaiting = false;
}

// The BOUNCE effect's Duration and DamageInterval serve as the length of the burn and the gap
// between strikes, in place of StayTime. A duration below 2 means a single strike and push.
Routine Laser_Beam::Burn() {
    const StatusEffectData bounce =
        StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::BOUNCE).value_or(StatusEffectData{});
    const int duration = bounce.Duration;
    const float interval = bounce.DamageInterval;
    if (duration < 2) {
        if (CurrentTarget)
            CurrentTarget->Hit(Damage(), true, true, true);
        Push();
        co_await NextFrame();
        co_return;
    }
    co_await Seconds(interval);
    // The first strike comes one interval after arrival. A duration of 3 with an interval of 0.5
    // gives six strikes, fewer if the target dies or vanishes.
    for (float t = 0; t < static_cast<float>(duration) && CurrentTarget && CurrentTarget->Health() > 0; t += interval) {
        CurrentTarget->Hit(Damage(), true, true, true);
        StatusEffect::TryApplyStatusEffects(CurrentTarget.Get(), StatusEffects);
        Push();
        co_await Seconds(interval);
    }
}

void Laser_Beam::Push() const {
    // After a leap, Origin is the previous hull, so the push points away from that one, and there
    // is none if that hull has died.
    if (!CurrentTarget || CurrentTarget->Health() <= 0 || !Origin || Origin->Health() < 1)
        return;
    if (const Ref<Body> body = CurrentTarget->RigidbodyComponent(); body && body->Self().Get<BrinkoBoss>())
        return;
    if (CurrentTarget->GetTargetType() != E_TARGETABLE_TYPE::SHIP)
        return;
    const auto knockback = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::KNOCKBACK);
    if (!knockback || knockback->Knockback <= 0)
        return;
    const Vec3 from = Origin->GetDamageTargetPosition();
    const Vec3 direction = DirectionToFlat(from, CurrentTarget->GetDamageTargetPosition());
    const Ref<CapsuleCollider> hull = CurrentTarget->GetDamageCollider();
    // The force acts where the hull is nearest to the origin, at water level, rather than at the
    // target's centre.
    const Vec3 point = WaterLevel(hull ? hull->ClosestPoint(from) : CurrentTarget->GetDamageTargetPosition());
    CurrentTarget->AddForce(direction * knockback->Knockback, point);
}

} // namespace skerrow
