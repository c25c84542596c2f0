/*
 * Finds what an emitter's particles touched in a frame and reports it to the components beside the
 * emitter. Collide and SenseTriggers sweep each particle from its place in Before to its present
 * one, so Before must hold an entry for every particle in the swarm, in the same order. They leave
 * their results in Hits, in the trigger flags and in the particles' remaining time.
 * DeliverContacts then turns these into calls, during which listeners may read the hits and flags
 * back.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace skerrow {
namespace {

/// A collider's shape, read once for all the particles of a frame.
struct Obstacle {
    explicit Obstacle(Collider& collider)
        : Object(&collider.Self()), Shape(collider.WorldVolume()), Extents(Shape.Extents()) {}

    SceneObject* Object;
    Volume Shape;
    Vec3 Extents;
};

/// The way a particle went in one frame, in the world.
struct Path {
    Vec3 From;
    Vec3 To;
    float Radius;

    std::optional<Impact> Meet(const Obstacle& obstacle) const {
        // A cheap box test spares most sweeps. On each axis it takes the distance between the
        // path's middle and the obstacle's centre, less half the path. A path from x = 0 to 4 with
        // radius 0.5, against a centre at 10 with extent 2, leaves a gap of 8 - 2 = 6, more than
        // 2.5, so they cannot meet.
        const Vec3 gap = glm::abs((From + To) * 0.5f - obstacle.Shape.Center) - glm::abs(To - From) * 0.5f;
        if (gap.x > obstacle.Extents.x + Radius || gap.z > obstacle.Extents.z + Radius ||
            gap.y > obstacle.Extents.y + Radius)
            return std::nullopt;
        const float length = Distance(From, To);
        // A particle that stood still has no direction of its own, and dividing by its zero length
        // would spoil the sweep; any unit vector serves.
        const Vec3 direction = length > 0 ? (To - From) / length : Axis::Forward;
        return Sweep(Volume::Sphere(From, Radius), direction, length, obstacle.Shape);
    }
};

/// Above zero, since a mere point would not hit what it starts in.
constexpr float LeastRadius = 0.001f;

// Splits the velocity into a part along the normal and a part along the surface. With normal (0,
// 1, 0), Bounce 0.5 and Dampen 0.1, (3, -4, 0) becomes (2.7, 2, 0).
Vec3 Rebound(Vec3 velocity, Vec3 normal, const ParticleCollision& collision) {
    const Vec3 inwards = normal * Dot(velocity, normal);
    return (velocity - inwards) * (1 - collision.Dampen) - inwards * collision.Bounce;
}

} // namespace

// Needs at least one particle, since the bounds start from the first entry of Before.
void ParticleEmitter::Collide() {
    const Mat4 toWorld = SpaceToWorld();
    const float radiusPerSize = Length(Vec3(toWorld[0])) * Collision.RadiusScale;

    // One query finds whatever lies near the swarm; each particle is then swept against those few shapes.
    Bounds swarm{Before.front(), Before.front()};
    float largest = 0;
    for (std::size_t i = 0; i < Swarm.Count(); ++i) {
        swarm.Min = glm::min(swarm.Min, glm::min(Before[i], Swarm.Positions[i]));
        swarm.Max = glm::max(swarm.Max, glm::max(Before[i], Swarm.Positions[i]));
        largest = std::max(largest, Swarm.Sizes[i]);
    }
    swarm = swarm.Transformed(toWorld);
    Found<Obstacle> obstacles;
    // The length of the extents reaches the corners of the swarm's box, and the largest particle's
    // radius is added so that one at the edge still finds what it grazes.
    for (Collider* collider : Physics::OverlapSphere(swarm.Centre(), Length(swarm.Extents()) + largest * radiusPerSize,
                                                     Collision.Mask, Physics::NoLimit, Triggers::Ignore))
        obstacles.emplace_back(*collider);

    const Mat4 fromWorld = glm::inverse(toWorld);
    for (std::size_t i = 0; i < Swarm.Count(); ++i) {
        Vec3& position = Swarm.Positions[i];
        float& remaining = Swarm.Remaining[i];
        const Path path{TransformPoint(toWorld, Before[i]), TransformPoint(toWorld, position),
                        std::max(Swarm.Sizes[i] * radiusPerSize, LeastRadius)};
        std::optional<Impact> nearest;
        SceneObject* struck = nullptr;
        for (const Obstacle& obstacle : obstacles)
            if (const auto impact = path.Meet(obstacle); impact && (!nearest || impact->Distance < nearest->Distance)) {
                nearest = impact;
                struck = obstacle.Object;
            }

        // Resting on a surface or passing through a hull is one hit, not one for every frame.
        const ObjectId touching = struck ? struck->InstanceId() : 0;
        // Exchanged before the early exit below, so that a particle which touches nothing gets 0
        // here and its next contact with the same object is a new hit.
        const ObjectId touchedBefore = std::exchange(Swarm.Touching[i], touching);
        if (!nearest || remaining <= 0)
            continue;
        const Vec3 velocity = TransformVector(toWorld, Swarm.Velocities[i]);
        if (touching != touchedBefore) {
            Hits.push_back({struck, {nearest->Point, nearest->Normal, velocity}});
            // With LifetimeLoss 0.25 and a lifetime of 4 seconds, each hit costs 1 second, however
            // much is left.
            remaining -= Collision.LifetimeLoss * Swarm.Lifetimes[i];
        }
        // A particle already moving away from the surface is left alone; otherwise it would be
        // held at the contact and turned back inwards.
        if (!Collision.Pierce && Dot(velocity, nearest->Normal) < 0) {
            position = TransformPoint(fromWorld, MoveTowards(path.From, path.To, nearest->Distance));
            Swarm.Velocities[i] = TransformVector(fromWorld, Rebound(velocity, nearest->Normal, Collision));
        }
    }
}

void ParticleEmitter::SenseTriggers() {
    Found<Obstacle> volumes;
    for (const Ref<Collider>& collider : Trigger.Colliders)
        if (collider)
            volumes.emplace_back(*collider);

    const Mat4 toWorld = SpaceToWorld();
    for (std::size_t i = 0; i < Swarm.Count(); ++i) {
        // The sweep covers the whole way of the frame, so a fast particle that passes right
        // through a volume still counts as inside it. Its size plays no part.
        const Path path{TransformPoint(toWorld, Before[i]), TransformPoint(toWorld, Swarm.Positions[i]), LeastRadius};
        const auto crosses = [&](const Obstacle& volume) { return path.Meet(volume).has_value(); };
        const bool inside = std::ranges::any_of(volumes, crosses);
        Swarm.EnteredTrigger[i] = inside && !Swarm.InTrigger[i] ? 1 : 0;
        Swarm.InTrigger[i] = inside ? 1 : 0;
        // The particle is only marked as ended. It stays in the swarm with its flags until
        // DeliverContacts has told the listeners.
        if (Trigger.EndOnEntering && Swarm.EnteredTrigger[i])
            Swarm.Remaining[i] = 0;
    }
}

void ParticleEmitter::DeliverContacts() {
    // A listener may stash this emitter, or destroy what a later particle hit.
    for (std::size_t i = 0; i < Hits.size(); ++i) {
        const Ref<SceneObject> other = Hits[i].Other;
        // Each object is announced once however many particles struck it: hits on A, B, A make two
        // rounds of calls. HitsOn gives a listener all the hits on one object.
        const bool told =
            std::any_of(Hits.begin(), Hits.begin() + i, [&](const RecordedHit& hit) { return hit.Other == other; });
        if (!told && other && other->IsActiveInScene())
            Self().Notify([&](Component& listener) {
                // Checked again for each listener, since the one before may have destroyed the
                // object.
                if (other)
                    listener.OnParticleHit(*other);
            });
    }
    if (Trigger.Enabled && IsLive()) {
        Self().Notify([](Component& listener) { listener.OnParticleTrigger(); });
        // Removal comes after the notice, so that ForEachEntered can still visit particles that
        // ended on entering.
        RemoveEnded();
    }
}

std::vector<ParticleHit> ParticleEmitter::HitsOn(const SceneObject& other) const {
    std::vector<ParticleHit> found;
    for (const RecordedHit& recorded : Hits)
        if (recorded.Other.Id() == other.InstanceId())
            found.push_back(recorded.Hit);
    return found;
}

} // namespace skerrow
