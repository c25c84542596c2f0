/*
 * Each unpaused frame moves the aircraft a step along a circle round the player's ship and runs
 * down the reload, which calls Shoot when it is spent. Shoot picks a living, targetable unit from
 * the ship's own list, measuring from the aircraft and not from the ship. Without a player ship,
 * circle and reload both stand still.
 */
#include "game/weapons/AircraftEscort.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

REFLECT(AircraftEscort, Component, FIELDS(TargetType, Gun, OrbitRadius, OrbitSeconds, Reach, FireInterval));

void AircraftEscort::OnEnable() {
    Angle = 0;
    Reload = FireInterval;
    if (Gun)
        Gun->SetCollisionLayer(ENEMY_LAYER_MASK, true);
}

void AircraftEscort::OnUpdate() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (GameManager::GameIsPaused() || !ship)
        return;
    Angle += 360 / OrbitSeconds * Time::Delta();
    const Vec3 round(std::cos(Radians(Angle)), 0, std::sin(Radians(Angle)));
    const Vec3 place = Flat(ship->Self().Position()) + round * OrbitRadius;
    // Flying round to the left, it faces along the circle.
    Self().SetPosition(place);
    Self().SetRotation(Facing(Vec3(-round.z, 0, round.x)));
    if ((Reload -= Time::Delta()) <= 0) {
        // The interval starts over even when Shoot finds nothing, so the next look comes a full
        // interval later.
        Reload = FireInterval;
        Shoot();
    }
}

void AircraftEscort::Shoot() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!Gun || !Gun->ParticleSystemComp() || !ship)
        return;
    const IDamageable* nearest = nullptr;
    // Starting from Reach makes it the limit too: a unit at exactly that distance is passed over,
    // and of two equally near the first listed wins.
    float nearestDistance = Reach;
    for (const auto& target : ship->Targets()) {
        const IDamageable* unit = target ? target->Damageable.Get() : nullptr;
        if (!unit || unit->Health() <= 0 || !unit->IsTargetable())
            continue;
        const float distance = Distance(Flat(unit->GetDamageTargetPosition()), Flat(Self().Position()));
        if (distance < nearestDistance) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return;
    Gun->Self().LookAt(nearest->GetDamageTargetPosition());
    Gun->PlayParticle(false);
}

} // namespace skerrow
