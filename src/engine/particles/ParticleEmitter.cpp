/*
 * Starts, holds and ends emitters, and combines their variant fields with those of the emitters
 * above. Most commands go through ForEachReached, which applies them to this emitter and, if
 * asked, to those on its active descendants. Play leads to Start, which resolves the style and
 * resets the clock, and then to Wake, which hands the emitter to ParticleWorld for stepping.
 * EmitEffect goes round the clock and spawns directly.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/particles/ParticleWorld.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(EmitShape, FIELDS(Kind, Radius, Angle, Arc, Hollow, Even, Position, Rotation, Scale));
REFLECT_RECORD(ParticleCollision, FIELDS(Enabled, Mask, RadiusScale, Bounce, Dampen, LifetimeLoss, Pierce));
REFLECT_RECORD(ParticleTrigger, FIELDS(Enabled, Colliders, EndOnEntering));
REFLECT(ParticleEmitter, Component,
        FIELDS(Duration, Loop, Delay, PlayOnActivate, MaxParticles, Rate, RatePerDistance, Bursts, Ornamental, Shape,
               Space, Lifetime, Speed, Size, Roll, Spin, StartColor, OtherColor, InheritVelocity, VelocityFrom, Gravity,
               Drag, Drift, Orbit, Wander, SpeedMultiplier, Collision, Trigger, Sprite, Align, Additive, Aspect,
               Stretch, Flutter, Trails, Shadow, Growth, Fade, ColorOverLife, Heat, Scale, Pace, Amount, Reach, Lift,
               Tint),
        OPERATIONS(Play, Pause, Stop, Clear, StopAndClear));

void ParticleEmitter::OnEnable() {
    ParticleWorld::Add(*this);
    Chance = RandomStream(ParticleWorld::NextSeed());
    // OnDisable leaves State at Stopped, so Playing here comes from a Play call made while the
    // object was inactive.
    if (PlayOnActivate || State == Playback::Playing)
        Start();
}

void ParticleEmitter::OnDisable() {
    ParticleWorld::Remove(*this);
    StopAndClear(Reaching::ThisOnly);
    Hits.clear();
}

void ParticleEmitter::ForEachReached(Reaching reaching, auto action) {
    action(*this);
    if (reaching == Reaching::ThisOnly)
        return;
    Self().Search(Inactive::Skip, [&](SceneObject& object) {
        // The emitter itself was served first, so it is passed over here; a second call would, for
        // one, spawn its effect twice.
        if (auto* emitter = object.Get<ParticleEmitter>(); emitter && emitter != this)
            action(*emitter);
        return false;
    });
}

void ParticleEmitter::Play(Reaching reaching) {
    ForEachReached(reaching, [](ParticleEmitter& emitter) {
        // The exchange lifts the pause in every case. An emitter that was paused keeps its clock
        // and particles, and only one that was neither paused nor emitting starts afresh.
        if (!std::exchange(emitter.Paused, false) && !emitter.IsEmitting())
            emitter.Start();
        emitter.Wake();
    });
}

void ParticleEmitter::Pause(Reaching reaching) {
    ForEachReached(reaching, [](ParticleEmitter& emitter) { emitter.Paused = true; });
}

void ParticleEmitter::Stop(Reaching reaching) {
    ForEachReached(reaching, [](ParticleEmitter& emitter) {
        emitter.State = Playback::Stopped;
        // Particles that a pause held still move on.
        if (std::exchange(emitter.Paused, false))
            emitter.Wake();
    });
}

void ParticleEmitter::Clear(Reaching reaching) {
    ForEachReached(reaching, [](ParticleEmitter& emitter) {
        emitter.Swarm.Clear();
        // ForEachWith compares this count around each visit, and stops rather than write to an
        // index that the clearing has removed.
        ++emitter.Clears;
    });
}

void ParticleEmitter::StopAndClear(Reaching reaching) {
    Stop(reaching);
    Clear(reaching);
}

bool ParticleEmitter::IsAlive() {
    bool alive = false;
    ForEachReached(Reaching::WithChildren, [&](const ParticleEmitter& emitter) {
        // State stays at Playing through a pause, so a paused emitter counts as alive.
        alive = alive || emitter.State == Playback::Playing || !emitter.Swarm.Empty();
    });
    return alive;
}

void ParticleEmitter::EmitEffect(int times, const EmitValues& values) {
    ForEachReached(Reaching::WithChildren, [&](ParticleEmitter& emitter) {
        // The emitter may never have been started, so its style is resolved here as Start does.
        emitter.ResolveStyle();
        const Placement placement = emitter.CurrentPlacement();
        if (emitter.Bursts.empty())
            emitter.Spawn(placement, times, values);
        // A burst is nothing without its shape, whatever the caller asks for single particles.
        EmitValues shaped = values;
        shaped.ApplyShape = true;
        // All cycles come out at once, whatever their Time and Interval. For times 2, a scaled
        // count of 3 and 4 cycles, 24 particles are let out.
        for (const Burst& burst : emitter.Bursts)
            emitter.Spawn(placement, times * emitter.ScaledCount(burst.Count) * burst.Cycles, shaped);
    });
}

void ParticleEmitter::Start() {
    ResolveStyle();
    State = Playback::Playing;
    Paused = false;
    // The clock runs up from below zero through the delay: with Delay 0.5 it begins at -0.5.
    Elapsed = -Delay;
    // Half a particle in hand, so that rounding cannot cost the last one.
    Owed = 0.5f;
    LastPosition.reset();
    OwnVelocity = Vec3(0);
    Wake();
}

void ParticleEmitter::Wake() {
    ParticleWorld::Wake(*this);
}

void ParticleEmitter::ResolveStyle() {
    // Reset first, since the loop multiplies and adds onto what is there, and repeated calls would
    // otherwise pile up.
    Look = {};
    std::optional<Color> tint;
    for (const SceneObject* object = &Self(); object; object = object->Parent()) {
        const auto* above = object == &Self() ? this : object->Get<ParticleEmitter>();
        // The chain ends at the first object without an emitter, so a plain object in between cuts
        // off whatever lies above it.
        if (!above)
            break;
        Look.Scale *= above->Scale;
        Look.Pace *= above->Pace;
        Look.Amount *= above->Amount;
        Look.Reach *= above->Reach;
        Look.Lift += above->Lift;
        // The nearest tint that is not clear wins, while the other fields combine: Scale 2 above
        // Scale 0.5 gives 1, and Lift 1 above Lift 2 gives 3.
        if (!tint && above->Tint != Color::Clear)
            tint = above->Tint;
    }
    Look.Tint = tint.value_or(Color::White);
}

} // namespace skerrow
