/*
 * Advances an emitter's particles by one frame: Step measures how far the emitter moved, emits
 * what has come due, moves the swarm, handles hits and triggers, then drops the ended particles.
 * Positions and velocities are kept in the object's own space for Local particles and in the
 * world's otherwise, so a Placement or SpaceToWorld stands wherever the two meet. TrackMovement
 * has to run before EmitDue, because Spawn reads the OwnVelocity that it sets. The result of Step
 * tells ParticleWorld whether to keep stepping the emitter; Spawn wakes one that has gone to
 * sleep.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"

namespace skerrow {
namespace {

/// Further than this in one frame, at the emitter's own scale, is a teleport and leaves no trail.
constexpr float LongestStride = 6;

// Variation shifts the phase, so that particles of the same age sway apart. The three rates
// differ, which keeps the path from closing into a plain circle.
Vec3 Sway(float age, float variation) {
    const float phase = age * 2 + variation * 40;
    return {std::sin(phase), 0.3f * std::sin(phase * 1.7f), std::cos(phase * 0.8f)};
}

} // namespace

ParticleEmitter::Placement ParticleEmitter::CurrentPlacement() const {
    if (Space == ParticleSpace::Local)
        return {.Scale = Vec3(Look.Scale), .Unit = Look.Scale};
    return CurrentPlacement(Self().WorldScale());
}

// Local particles take only the style's scale here: SpaceToWorld applies the object's pose and
// scale later, and including them now would count them twice. World particles get everything at
// birth. Unit scales speeds and lengths and stays positive: a world scale of -2 at style scale 1
// gives a unit of 2, while Scale keeps the mirroring.
ParticleEmitter::Placement ParticleEmitter::CurrentPlacement(Vec3 worldScale) const {
    if (Space == ParticleSpace::Local)
        return {.Scale = Vec3(Look.Scale), .Unit = Look.Scale};
    const Vec3 scale = worldScale * Look.Scale;
    return {Self().Position(), Self().Rotation(), scale, std::abs(scale.x)};
}

// Straight-line distance at the starting speed; gravity, drag, drift and SpeedMultiplier are not
// counted.
float ParticleEmitter::WorldTravel(float startSpeed, float seconds) {
    ResolveStyle();
    // Local particles take the object's scale through their space, world ones through their placement: the same.
    return startSpeed * Look.Reach * std::abs(Look.Scale * Self().WorldScale().x) * seconds;
}

Mat4 ParticleEmitter::SpaceToWorld() const {
    return Space == ParticleSpace::Local ? Self().WorldMatrix() : Mat4(1);
}

Vec3 ParticleEmitter::WorldPosition(Vec3 position) const {
    return TransformPoint(SpaceToWorld(), position);
}

// Moves world particles by a world offset; local ones follow their object anyway. Forgetting
// LastPosition makes the next frame's travel zero, so the shift itself emits no trail.
void ParticleEmitter::ShiftParticles(Vec3 offset) {
    LastPosition.reset();
    if (Space == ParticleSpace::World)
        for (Vec3& position : Swarm.Positions)
            position += offset;
}

bool ParticleEmitter::Step(float deltaTime) {
    // Movement while the emitter sleeps must not count as travel once it wakes, hence the reset.
    if (Paused || (State == Playback::Stopped && Swarm.Empty())) {
        LastPosition.reset();
        return false;
    }
    if (Ornamental && !Engine::FramesShown())
        return KeepClock(deltaTime * Look.Pace);
    // The world scale climbs the whole chain of parents, so it is read once for the frame.
    const Vec3 worldScale = Self().WorldScale();
    const Placement placement = CurrentPlacement(worldScale);
    const float seconds = deltaTime * Look.Pace;
    // Takes the unscaled deltaTime, since the object moves in game time, whereas emission and
    // particle motion run at the style's pace.
    const Vec3 travel = TrackMovement(deltaTime, worldScale.x);
    if (IsEmitting())
        EmitDue(placement, seconds, travel);

    Hits.clear();
    if (Swarm.Empty()) {
        Before.clear();
        if (!IsEmitting())
            State = Playback::Stopped;
        return State == Playback::Playing;
    }
    const bool ended = Move(placement, seconds);
    // Before and Swarm.Positions share their indices only until RemoveEnded closes the gaps, so
    // the sweep has to come after both of these.
    if (Collision.Enabled)
        Collide();
    if (Trigger.Enabled)
        SenseTriggers();
    // Only a move or a hit ends particles, so a frame in which neither did needs no sweep of the swarm.
    if (ended || Collision.Enabled)
        RemoveEnded();
    DeliverContacts();

    if (Swarm.Empty() && !IsEmitting())
        State = Playback::Stopped;
    return State == Playback::Playing || !Swarm.Empty();
}

// Time runs as it would with particles, so that the effect ends when it would have, and once frames are shown again it
// lets out from where the emitter stands then. A looping ornament with nothing timed has no clock to keep, and sleeps
// until then.
bool ParticleEmitter::KeepClock(float seconds) {
    if (!Swarm.Empty())
        Clear(Reaching::ThisOnly);
    Before.clear();
    Hits.clear();
    LastPosition.reset();
    if (IsEmitting()) {
        Elapsed += seconds;
        if (Loop && Duration > 0 && Elapsed > Duration)
            Elapsed = std::fmod(Elapsed, Duration);
    }
    if (!IsEmitting())
        State = Playback::Stopped;
    // A loop still in its delay (Elapsed below zero) or with bursts goes on being stepped, because
    // its clock decides what is let out later.
    return State == Playback::Playing && !(Loop && Bursts.empty() && Elapsed >= 0);
}

void ParticleEmitter::RemoveEnded() {
    Swarm.RemoveEnded();
}

Vec3 ParticleEmitter::TrackMovement(float deltaTime, float worldScale) {
    const Vec3 position = Self().Position();
    Vec3 travel = position - LastPosition.value_or(position);
    LastPosition = position;
    // Compares squares to spare a root. With a world scale of 2 and a style scale of 0.5 the limit
    // is 6 * 2 * 1 = 12: a small style does not shorten it.
    if (SqrLength(travel) > Square(LongestStride * worldScale * std::max(Look.Scale, 1.f)))
        travel = Vec3(0);

    // Relies on a positive deltaTime, which ParticleWorld::Step ensures. After a teleport this is
    // zero, unless a body's velocity replaces it below. A kinematic body is passed over because
    // its stored velocity is not what moves it.
    OwnVelocity = travel / deltaTime;
    if (InheritVelocity != 0 && VelocityFrom == VelocitySource::Body)
        if (const Body* body = Self().GetInParents<Body>(); body && !body->IsKinematic)
            OwnVelocity = body->Velocity;
    return travel;
}

// A burst may have cycles timed after Duration, so a one-shot emitter goes on until those are out
// too.
bool ParticleEmitter::IsEmitting() const {
    const auto stillDue = [this](const Burst& burst) { return burst.CyclesBefore(Elapsed) < burst.Cycles; };
    return State == Playback::Playing && (Loop || Elapsed < Duration || std::ranges::any_of(Bursts, stillDue));
}

void ParticleEmitter::EmitDue(const Placement& placement, float seconds, Vec3 travel) {
    const float from = Elapsed;
    Elapsed += seconds;
    // A negative Elapsed is a delay before the start: time passes, but nothing is let out.
    if (Elapsed <= 0)
        return;

    // The part of the frame that lies within the emitting time. A one-shot of 2 seconds going from
    // 1.95 to 2.05 runs for 0.05; from -0.05 to 0.05 also gives 0.05. The outer max covers frames
    // wholly past the end.
    const float running = std::max((Loop ? Elapsed : std::min(Elapsed, Duration)) - std::max(from, 0.f), 0.f);
    Owed += Rate * Look.Amount * running;
    if (RatePerDistance > 0 && running > 0 && placement.Unit > 0)
        Owed += RatePerDistance * Look.Amount * Length(travel) / placement.Unit;
    // The fraction is carried over, so low rates hold at any frame rate: 30 a second at 60 frames
    // owes 0.5 a frame and lets one out every second frame.
    const int count = FloorToInt(Owed);
    Owed -= static_cast<float>(count);
    Spawn(placement, count, {}, 0, Space == ParticleSpace::World ? travel : Vec3(0));

    if (!Loop || Duration <= 0 || Elapsed <= Duration) {
        EmitBursts(placement, from, Elapsed, from);
        return;
    }
    // The loop wrapped within this frame, so its bursts are taken in two windows. With a Duration
    // of 2, going from 1.95 by 0.1 covers 1.95 to 2, then 0 to 0.05 with a frame start of -0.05,
    // which keeps the bursts' ages right across the seam.
    EmitBursts(placement, from, Duration, from);
    Elapsed = std::fmod(Elapsed, Duration);
    EmitBursts(placement, 0, Elapsed, Elapsed - seconds);
}

// Counting the cycles before each end of the window means that adjoining windows never repeat one.
// The last argument is how far into the frame the cycle falls. For a frame from 1 to 1.1 and a
// burst at 1.04 it is 0.04; Move then takes off the whole 0.1, leaving the particle 0.06 old.
void ParticleEmitter::EmitBursts(const Placement& placement, float from, float to, float frameStart) {
    for (const Burst& burst : Bursts)
        for (int cycle = burst.CyclesBefore(from), end = burst.CyclesBefore(to); cycle < end; ++cycle)
            Spawn(placement, ScaledCount(burst.Count), {}, burst.TimeOfCycle(cycle) - frameStart);
}

// Rounds up, so that a small positive amount never empties a burst: 5 at 0.5 gives 3.
int ParticleEmitter::ScaledCount(int count) const {
    // A lone flash or ring stays one whatever the amount.
    return count <= 1 ? count : CeilToInt(static_cast<float>(count) * Look.Amount);
}

void ParticleEmitter::Emit(int count, const EmitValues& values) {
    ResolveStyle();
    Spawn(CurrentPlacement(), count, values);
}

void ParticleEmitter::Spawn(Placement placement, int count, const EmitValues& values, float secondsAhead, Vec3 travel) {
    // What exceeds the limit is dropped, not postponed: EmitDue has already taken it off Owed.
    count = std::min(count, MaxParticles - LiveCount());
    if (count <= 0)
        return;
    // A given position is in world space. Without ApplyShape the shape no longer offsets the
    // particles but still gives their direction.
    if (values.Position)
        placement.Origin = TransformPoint(glm::inverse(SpaceToWorld()), *values.Position);
    const bool onShape = !values.Position || values.ApplyShape;
    const Vec3 inherited = Space == ParticleSpace::World ? OwnVelocity * InheritVelocity : Vec3(0);
    RandomStream seeded(values.Seed.value_or(0));
    // A given seed repeats the same particles and leaves the emitter's own stream where it was.
    // The order of the draws below is part of that result. Since value_or evaluates its argument
    // regardless, overriding a lifetime or size does not shift the later draws.
    RandomStream& random = values.Seed ? seeded : Chance;

    for (int i = 0; i < count; ++i) {
        const Ray start = Shape.Sample(random, i, count);
        const float speed = Speed.At(random.Value()) * Look.Reach * placement.Unit;
        const float lifetime = values.Lifetime.value_or(Lifetime.At(random.Value()));
        const Color color = OtherColor == Color::Clear ? StartColor : Lerp(StartColor, OtherColor, random.Value());
        // Strung out along the emitter's path, so that a fast shot leaves an even trail.
        const Vec3 origin = placement.Origin - travel * (static_cast<float>(count - 1 - i) / static_cast<float>(count));
        Swarm.Add({.Position = onShape ? origin + placement.Rotation * (start.Origin * placement.Scale) : origin,
                   .Velocity = values.Velocity.value_or(placement.Rotation * start.Direction * speed + inherited),
                   .Remaining = lifetime + secondsAhead,
                   .Lifetime = lifetime,
                   .Size = values.Size.value_or(Size.At(random.Value())) * placement.Unit,
                   .Roll = Roll.At(random.Value()),
                   .Spin = Spin.At(random.Value()),
                   .Variation = random.Value(),
                   .StartColor = values.StartColor.value_or(color)});
    }
    Wake();
}

// Returns whether any particle ran out of time; ended ones stay in the arrays until RemoveEnded.
bool ParticleEmitter::Move(const Placement& placement, float seconds) {
    Before.clear();
    if (Collision.Enabled || Trigger.Enabled)
        Before = Swarm.Positions;

    // Gravity and lift point along world directions, so for local particles they are turned into
    // the object's frame.
    const Quat fromWorld = Space == ParticleSpace::Local ? Inverse(Self().Rotation()) : Quat(1, 0, 0, 0);
    const Vec3 fall = fromWorld * Physics::Gravity() * (Gravity * placement.Unit * seconds);
    const Vec3 drift = Drift * placement.Unit;
    const Vec3 lift = Align == ParticleAlign::Flat ? Vec3(0) : fromWorld * Axis::Up * (Look.Lift * placement.Unit);
    // Dividing keeps the factor between 0 and 1 however long the frame. With a Drag of 5 and 0.5
    // seconds it is about 0.29, where 1 - Drag * seconds would be -1.5 and throw the particle
    // backwards.
    const float kept = 1 / (1 + Drag * seconds);
    // Copied out, so that writing a particle cannot seem to change them and the loop reads no field of the emitter.
    const bool wanders = Wander != 0;
    const float sway = Wander * placement.Unit * seconds;
    const Spread pace = SpeedMultiplier;

    const std::size_t count = Swarm.Count();
    float* const remaining = Swarm.Remaining.data();
    const float* const lifetimes = Swarm.Lifetimes.data();
    const float* const variations = Swarm.Variations.data();
    Vec3* const positions = Swarm.Positions.data();
    Vec3* const velocities = Swarm.Velocities.data();

    bool ended = false;
    for (std::size_t i = 0; i < count; ++i) {
        const float left = remaining[i] - seconds;
        const float variation = variations[i];
        remaining[i] = left;
        ended |= left <= 0;
        Vec3 velocity = (velocities[i] + fall) * kept;
        if (wanders)
            velocity += Sway(lifetimes[i] - left, variation) * sway;
        velocities[i] = velocity;
        // Drift, lift and pace act on the position alone, so they neither build up in the velocity
        // nor are slowed by drag. Variation is fixed at birth, so each particle keeps its own
        // pace.
        positions[i] += (velocity + drift + lift * variation) * (pace.At(variation) * seconds);
    }
    if (Orbit != 0) {
        // Velocities turn along with positions; otherwise particles would keep their old heading
        // and spiral off the orbit.
        const Quat turn = AngleAxis(Orbit * seconds, Axis::Up);
        for (std::size_t i = 0; i < count; ++i) {
            positions[i] = placement.Origin + turn * (positions[i] - placement.Origin);
            velocities[i] = turn * velocities[i];
        }
    }
    return ended;
}

} // namespace skerrow
