#pragma once

#include "engine/base/Random.h"
#include "engine/particles/EmitShape.h"
#include "engine/particles/EmitterValues.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <span>
#include <vector>

namespace skerrow {

class Collider;
class QuadList;
struct View;

/// The cells of content/sprites/particles/shapes.svg.
ENUM(ParticleSprite, Puff, Mist, Glow, Dot, Spark, Ring, Shock, Crown, Splinter, Plank, Rock, Shard, Drop, Foam, Bubble,
     Flame, Star, Burst, Pentacle, Bolt, Flake, Plus, Leaf, Skull, Swirl, Slash, Ray, Chevron, Reticle, Rune, Sweep,
     Net, Coin, Gem, Crate, Gull, Bat, Link, Dart, Blade, Smoke, Spray);

/// Camera: upright on the screen. Motion: facing the camera, top first along its path.
/// Flat: level with the sea. Heading: level with the sea, top first along its path.
ENUM(ParticleAlign, Camera, Motion, Flat, Heading);

/// World particles are left behind by their emitter; local ones move, turn and grow with it.
ENUM(ParticleSpace, World, Local);

/// Where an emitter's own velocity is read: from its movement, or from the nearest body above it.
ENUM(VelocitySource, Transform, Body);

enum class Reaching { WithChildren, ThisOnly };

/// Particles strike solid colliders, and the components beside the emitter get OnParticleHit.
struct ParticleCollision {
    RECORD(ParticleCollision);

    bool Enabled = false;
    LayerMask Mask = 0;
    /// A particle strikes as a ball of its start size times this.
    float RadiusScale = 0.5f;
    /// The share of its speed into the surface that it keeps, and the share along the surface that it loses.
    float Bounce = 0;
    float Dampen = 0;
    /// The share of its whole lifetime that each hit costs.
    float LifetimeLoss = 1;
    /// Flies on through what it hits.
    bool Pierce = false;
};

/// Particles notice these colliders, and the components beside the emitter get OnParticleTrigger after every frame
/// that had particles, including the one in which the last of them ended.
struct ParticleTrigger {
    RECORD(ParticleTrigger);

    bool Enabled = false;
    std::vector<Ref<Collider>> Colliders;
    /// A particle ends as it comes into one of them, as rain does on the sea. The listeners still hear of its entering.
    bool EndOnEntering = false;
};

/// Lets out particles, moves them and draws them. An effect is an emitter with further emitters on its descendants.
/// Every field may be changed at any time. Deactivating the object ends its particles. See docs/particles.md.
class ParticleEmitter : public Component {
    REFLECTED(ParticleEmitter);

public:
    // When it emits.
    float Duration = 1;
    bool Loop = false;
    float Delay = 0;
    bool PlayOnActivate = true;
    int MaxParticles = 1000;
    /// Particles a second, and for each unit that the emitter moves.
    float Rate = 0;
    float RatePerDistance = 0;
    /// Without Loop, they run their course even when that outlasts Duration.
    std::vector<Burst> Bursts;
    /// Its particles are only there to be looked at, as a wake's foam is: in frames that nobody is shown, it keeps its
    /// clock and lets out none. Never for particles that the game reads or that hit things.
    bool Ornamental = false;

    // How particles start.
    EmitShape Shape;
    ParticleSpace Space = ParticleSpace::World;
    Spread Lifetime = 1;
    Spread Speed = 0;
    Spread Size = 0.2f;
    Spread Roll = 0;
    Spread Spin = 0;
    Color StartColor;
    /// When it is not clear, each particle starts with a mix of the two colours.
    Color OtherColor = Color::Clear;
    /// The share of the emitter's own velocity that world particles start with.
    float InheritVelocity = 0;
    VelocitySource VelocityFrom = VelocitySource::Transform;

    // How they move.
    /// A multiple of the world's gravity.
    float Gravity = 0;
    float Drag = 0;
    /// A steady velocity on top of their own, in the space they are simulated in.
    Vec3 Drift{0};
    /// Degrees a second about an upright axis through the emitter.
    float Orbit = 0;
    /// The strength of a swaying push that differs from particle to particle.
    float Wander = 0;
    /// Scales all movement, also of the particles that are already out.
    Spread SpeedMultiplier = 1;
    ParticleCollision Collision;
    ParticleTrigger Trigger;

    // How they look. The lists hold values spaced evenly over a particle's life.
    ParticleSprite Sprite = ParticleSprite::Puff;
    ParticleAlign Align = ParticleAlign::Camera;
    bool Additive = false;
    /// Height over width, and extra height in seconds of travel.
    float Aspect = 1;
    float Stretch = 0;
    /// How many times a second it turns edge on and back: coins, leaves, wings.
    float Flutter = 0;
    /// Draws a fading streak behind each particle.
    bool Trails = false;
    /// How dark a shadow each particle lays on the sea below it, away from the sun: birds over the water.
    float Shadow = 0;
    std::vector<float> Growth;
    std::vector<float> Fade;
    std::vector<Color> ColorOverLife;
    /// Colours the particles with the effect's Tint: 0 as it is, above 0 hotter towards white, below 0 towards soot.
    std::vector<float> Heat;

    // What makes one effect a variant of another. These also reach the emitters below, as they stand when those play.
    float Scale = 1;
    /// Multiplies time.
    float Pace = 1;
    /// Multiplies rates and the counts of bursts.
    float Amount = 1;
    /// Multiplies start speeds.
    float Reach = 1;
    /// Draws the effect out into a column: the most upward speed that a particle gains.
    float Lift = 0;
    /// Clear takes the tint of the emitter above.
    Color Tint = Color::Clear;

    /// Resumes a paused emitter, leaves an emitting one alone, and otherwise starts from the beginning.
    /// On an inactive object it takes effect with the activation.
    void Play(Reaching reaching = Reaching::WithChildren);
    void Pause(Reaching reaching = Reaching::WithChildren);
    /// Emits no more; the particles that are out live on.
    void Stop(Reaching reaching = Reaching::WithChildren);
    /// Ends the particles that are out.
    void Clear(Reaching reaching = Reaching::WithChildren);
    void StopAndClear(Reaching reaching = Reaching::WithChildren);

    /// From Play until it is paused or stopped, or has run its course and lost its last particle.
    bool IsPlaying() const { return State == Playback::Playing && !Paused; }
    bool IsEmitting() const;
    bool IsPaused() const { return Paused; }
    int LiveCount() const { return static_cast<int>(Swarm.Count()); }
    /// Whether it, or an emitter below it, is playing or has particles.
    bool IsAlive();

    /// Lets out particles at once, playing or not.
    void Emit(int count, const EmitValues& values = {});
    /// Shows the whole effect `times` times at once, so that one emitter can serve many shots: this emitter and those
    /// below it each let out all their bursts, or one particle when they have none.
    void EmitEffect(int times, const EmitValues& values = {});

    /// The live particles' values, oldest first, to read and rewrite. Emitting and clearing invalidate the spans.
    std::span<Vec3> Positions() { return Swarm.Positions; }
    std::span<Vec3> Velocities() { return Swarm.Velocities; }
    /// Seconds left. Write 0 to end a particle.
    std::span<float> Remaining() { return Swarm.Remaining; }
    /// Of a particle's position.
    Vec3 WorldPosition(Vec3 position) const;
    /// How far in the world a particle that leaves at `startSpeed` goes in `seconds`, before drag or gravity: the
    /// reach and size of this emitter and of those above it, and the scale of its object, stretch it as they stretch
    /// the particles themselves.
    float WorldTravel(float startSpeed, float seconds);
    /// Moves the world particles along with an emitter that is being teleported.
    void ShiftParticles(Vec3 offset);

    /// For OnParticleHit: this frame's hits on the object.
    std::vector<ParticleHit> HitsOn(const SceneObject& other) const;

    /// For OnParticleTrigger: visits the particles that entered a trigger this frame, or that are inside one.
    /// The visitor may change the particle, and may emit from or clear this emitter.
    void ForEachEntered(auto visit) { ForEachWith(&ParticleSwarm::EnteredTrigger, visit); }
    void ForEachInside(auto visit) { ForEachWith(&ParticleSwarm::InTrigger, visit); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleWorld;

    enum class Playback { Stopped, Playing };

    /// The variant fields of this emitter combined with those above it.
    struct Style {
        float Scale = 1;
        float Pace = 1;
        float Amount = 1;
        float Reach = 1;
        float Lift = 0;
        Color Tint;
    };

    /// Takes the emitter's own axes and units to the space of its particles.
    struct Placement {
        Vec3 Origin{0};
        Quat Rotation{1, 0, 0, 0};
        Vec3 Scale{1};
        float Unit = 1;
    };

    struct RecordedHit {
        Ref<SceneObject> Other;
        ParticleHit Hit;
    };

    void ForEachReached(Reaching reaching, auto action);
    void ForEachWith(std::vector<std::uint8_t> ParticleSwarm::* flags, auto visit) {
        for (std::size_t i = 0; i < Swarm.Count(); ++i) {
            if (!(Swarm.*flags)[i])
                continue;
            Particle particle{Swarm.Positions[i], Swarm.Velocities[i], Swarm.Remaining[i]};
            const int clearsBefore = Clears;
            visit(particle);
            if (Clears != clearsBefore)
                return;
            Swarm.Positions[i] = particle.Position;
            Swarm.Velocities[i] = particle.Velocity;
            Swarm.Remaining[i] = particle.Remaining;
        }
    }

    void Start();
    void ResolveStyle();
    Placement CurrentPlacement() const;
    Placement CurrentPlacement(Vec3 worldScale) const;
    Mat4 SpaceToWorld() const;
    int ScaledCount(int count) const;

    /// Whether it needs stepping again: it plays, or has particles, and is not paused.
    bool Step(float deltaTime);
    /// Step for an ornament in a frame that nobody is shown.
    bool KeepClock(float seconds);
    /// Asks the world to step it again.
    void Wake();
    Vec3 TrackMovement(float deltaTime, float worldScale);
    void EmitDue(const Placement& placement, float seconds, Vec3 travel);
    void EmitBursts(const Placement& placement, float from, float to, float frameStart);
    void Spawn(Placement placement, int count, const EmitValues& values, float secondsAhead = 0, Vec3 travel = {});
    /// Whether any particle ended.
    bool Move(const Placement& placement, float seconds);
    void RemoveEnded();
    void Collide();
    void SenseTriggers();
    void DeliverContacts();
    void Draw(const View& view, QuadList& quads) const;

    ParticleSwarm Swarm;
    /// Where each particle stood before this frame's move; kept only for collisions and triggers.
    std::vector<Vec3> Before;
    std::vector<RecordedHit> Hits;
    RandomStream Chance;
    Style Look;
    Playback State = Playback::Stopped;
    bool Paused = false;
    float Elapsed = 0;
    /// The fraction of a particle that the rates still owe.
    float Owed = 0;
    std::optional<Vec3> LastPosition;
    Vec3 OwnVelocity{0};
    int Clears = 0;
    std::size_t Slot = 0;
};

} // namespace skerrow
