/*
 * Plays showers of reward pieces and runs bursts of pickups that the player's ship collects. A
 * burst is set up by Init, which activates the object last; being enabled starts a countdown, and
 * until it ends the pickups fall and bounce. After that, trigger callbacks steer the particles
 * towards the ship, and hits on the player's layer raise the collection event. When no particle is
 * left, the burst drops its listeners and goes back to its pool.
 */
#include "game/weapons/effects/RewardParticles.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

constexpr float SpringHeight = 0.52f;
constexpr float FloorHeight = 0.06353f;
constexpr LayerMask FloorMask = LayerMask::Of(13);
constexpr float SecondsUntilPull = 1.5f;
constexpr float BurstInterval = 0.001f;
/// Nearer than this, a particle is at the ship and is not pulled.
constexpr float AtTheShip = 0.00001f;

} // namespace

REFLECT(CurrencyParticle, Component, OPERATIONS(Play, SetEmissionRateOverTime));
REFLECT(ParticleAttractor, Component, FIELDS(Speed, OnCollectedEvent), OPERATIONS(Init));

ParticleEmitter& CurrencyParticle::ParticleSystemComp() const {
    return Self().Require<ParticleEmitter>();
}

void CurrencyParticle::SetEmissionRateOverTime(int rateOverTime) {
    ParticleEmitter& emitter = ParticleSystemComp();
    // The cap and the rate are the same number: a request for 5 gives 5 of both, and a request for
    // 50 gives 20.
    emitter.MaxParticles = std::min(rateOverTime, MAX_RATE_OVER_TIME);
    emitter.Rate = static_cast<float>(emitter.MaxParticles);
}

void CurrencyParticle::Play() {
    ParticleSystemComp().Play();
}

void CurrencyParticle::PlayOver(const SceneObject& place, float lifetime) {
    SceneObject& object = Self();
    // A pooled object still has the pose, scale and layer of its last use, so each is set anew
    // before it is activated.
    object.SetPosition(place.Position());
    object.SetEuler({ShowerPitch, 0, 0});
    object.SetLocalScale(Vec3(1));
    object.SetLayerOfTree(place.Layer());
    object.SetActive(true);
    Play();
    Stash(this, lifetime);
}

ParticleEmitter& ParticleAttractor::ParticleSystemComponent() const {
    return Self().Require<ParticleEmitter>();
}

void ParticleAttractor::Init(int amountToSpawn) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    ParticleEmitter& emitter = ParticleSystemComponent();
    emitter.Bursts = {{.Count = amountToSpawn, .Interval = BurstInterval}};
    emitter.Trigger = {.Enabled = true, .Colliders = {ship ? ship->GetCollectionTrigger().Get() : nullptr}};
    // A reused burst may still be in the collecting state, so it is put back to falling and
    // bouncing.
    SetCollecting(false);

    Self().Move(Axis::Up * SpringHeight);
    // The ship's height is swapped for our own, so the burst turns only about the vertical axis.
    // This must follow the move, which changes that height.
    if (ship)
        Self().LookAt(WithY(ship->Self().Position(), Self().Position().y));
    // The child is carried along by the move and the turn above, so it is set on the floor only
    // after both.
    if (Self().ChildCount() > 0)
        Self().Child(0).SetPosition(WithY(Self().Position(), FloorHeight));
    // Last, because OnEnable starts the countdown to collecting, and the settings above must be in
    // place by then.
    Self().SetActive(true);
}

void ParticleAttractor::OnEnable() {
    PullEvent = InvokePauseable({this, [this] { SetCollecting(true); }}, SecondsUntilPull);
}

void ParticleAttractor::OnDisable() {
    // Cancels a countdown that is still running, which could otherwise switch collecting on while
    // the object lies in its pool.
    RemovePauseableEvent(std::exchange(PullEvent, nullptr));
}

// Switches all settings of a phase together. While falling, particles have gravity, hit only the
// floor's layer and lose no life by it. While collecting, they have no gravity, draw trails, hit
// only the player's layers and spend their whole lifetime on the first hit.
void ParticleAttractor::SetCollecting(bool collecting) {
    CanCollect = collecting;
    ParticleEmitter& emitter = ParticleSystemComponent();
    emitter.Gravity = collecting ? 0 : 1;
    emitter.Trails = collecting;
    emitter.Collision.Enabled = true;
    emitter.Collision.Mask = collecting ? BrinkoLayerManager::PLAYER_LAYER_MASK : FloorMask;
    emitter.Collision.LifetimeLoss = collecting ? 1 : 0;
}

void ParticleAttractor::OnParticleTrigger() {
    // Before the pull starts, the ship may pass through the pickups without drawing them in.
    if (!CanCollect)
        return;
    ParticleEmitter& emitter = ParticleSystemComponent();
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (const Body* body = ship ? ship->RigidbodyComponent() : nullptr) {
        // With a Speed of 1.5 and a ship moving at 4, particles fly at 6. This replaces their
        // velocity and does not add to it.
        const float pull = Speed * Length(body->Velocity);
        const Vec3 target = ship->Self().Position();
        emitter.ForEachInside([&](Particle& particle) {
            const Vec3 toShip = target - emitter.WorldPosition(particle.Position);
            const float distance = Length(toShip);
            // Dividing by a distance of almost 0 would give a useless direction, so such a
            // particle is halted.
            particle.Velocity = distance > AtTheShip ? toShip / distance * pull : Vec3(0);
        });
    }
    if (emitter.LiveCount() == 0) {
        // What the template wired stays for the next burst.
        auto wired = std::move(OnCollectedEvent.Wired);
        OnCollectedEvent.Clear();
        OnCollectedEvent.Wired = std::move(wired);
        StashOrDestroy(this);
    }
}

void ParticleAttractor::OnParticleHit(SceneObject& other) {
    if (other.Layer() != BrinkoLayerManager::LAYER_PLAYER)
        return;
    // One call can stand for several hits on the same object, so three hits raise the event three
    // times.
    for (auto hits = ParticleSystemComponent().HitsOn(other).size(); hits > 0; --hits)
        OnCollectedEvent.Raise();
}

} // namespace skerrow
