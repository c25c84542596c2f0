/*
 * Puts the ship somewhere else in one step, either back on the water or at a chosen place. Around
 * a jump, OnPrePlayerTeleport gathers the units and other objects nearby, and OnPlayerTeleported
 * moves those units and shifts the particles by the same distance. The two share TeleportEnts and
 * TeleportHits, which must stay filled until the second has finished.
 */
#include "game/ship/Ship.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/MovesWithShip.h"
#include "game/world/OpenWater.h"

#include <set>

namespace skerrow {
namespace {

constexpr float CarryRadius = 60;
constexpr LayerMask CarriedLayers = ENEMY_LAYER_MASK | FRIENDLY_LAYER_MASK | NON_COMBAT_NPC_LAYER_MASK;

} // namespace

// A shore's wall keeps a hull out, and the land it rings is hollow: a ship that a push or a squeeze between two walls
// got through would lie there for good, with nothing to sail against.
void Ship::KeepOutOfLand() {
    const Vec3 place = Flat(Self().Position());
    if (!IsInLand(place))
        return;
    const Vec3 water = NearestOpenWater(place);
    Log::Info("{} was inside land at ({:.1f}, {:.1f}); set back on the water at ({:.1f}, {:.1f})", ID, place.x, place.z,
              water.x, water.z);
    // Without this the speed that drove the ship ashore would carry on from the new place.
    if (const Ref<Body> body = RigidbodyComponent()) {
        body->Velocity = Vec3(0);
        body->AngularVelocity = Vec3(0);
    }
    Self().SetPosition(water);
    // Moved along with the ship, as in TeleportTo, so that the correction does not count as
    // distance sailed.
    LastTransformPosition = water;
}

void Ship::OnPrePlayerTeleport() {
    for (Collider* collider : Physics::OverlapSphere(Self().Position(), CarryRadius, CarriedLayers)) {
        const Ref<BrinkoAIEntity> unit = GetBrinkoEntity(collider->Self());
        // Objects that are no units may be listed once for each collider; the set in
        // OnPlayerTeleported keeps their particles from shifting twice.
        if (!unit)
            TeleportHits.emplace_back(collider->Self());
        else if (!Contains(TeleportEnts, unit))
            TeleportEnts.push_back(unit);
    }
}

// Does not move the ship itself, only its particles. The argument is half the displacement with z
// in its y: a jump from x 10 to x 110 arrives as (50, 0) and becomes (100, 0, 0).
void Ship::OnPlayerTeleported(Vec2 halfJump) {
    const Vec3 jump = 2.f * Vec3(halfJump.x, 0, halfJump.y);
    // An emitter below both a unit and that unit's parent is reached twice; only the first
    // insertion shifts it.
    std::set<Ref<ParticleEmitter>> shifted;
    const auto shiftParticles = [&](const SceneObject& owner) {
        for (const Ref<ParticleEmitter>& emitter : owner.GetAllInChildren<ParticleEmitter>())
            if (shifted.insert(emitter).second)
                emitter->ShiftParticles(jump);
    };

    for (BrinkoAIEntity* unit : TeleportEnts) {
        if (!unit)
            continue;
        shiftParticles(unit->Self());
        // A rider is carried along by its parent's move, and a move of its own would take it twice
        // as far.
        if (!RidesOnAnother(unit->Self()))
            unit->Self().Move(jump);
    }
    for (const SceneObject* object : TeleportHits)
        if (object)
            shiftParticles(*object);
    shiftParticles(Self());
    TeleportEnts.clear();
    TeleportHits.clear();
}

void Ship::TeleportTo(Vec3 place) {
    GameManager::OnPrePlayerTeleport.Raise();
    // Drops whatever was gathered up to here, so a jump made this way takes no neighbours along.
    TeleportEnts.clear();
    TeleportHits.clear();
    const Vec3 from = Self().Position();
    if (const Ref<Body> body = RigidbodyComponent()) {
        body->Velocity = Vec3(0);
        body->AngularVelocity = Vec3(0);
    }
    Self().SetPosition(place);
    // Put somewhere, not sailed there: no quest counts the distance.
    LastTransformPosition = place;
    GameManager::OnPlayerTeleported.Raise(Vec2(place.x - from.x, place.z - from.z) / 2.f);
    GameManager::OnPostPlayerTeleported.Raise();
}

// Climbs from the parent and not from the unit, which is itself in TeleportEnts and would match at
// once.
bool Ship::RidesOnAnother(const SceneObject& unit) const {
    for (const SceneObject* above = unit.Parent(); above; above = above->Parent())
        if (above == &Self() || above->Get<MovesWithShip>() ||
            Contains(TeleportEnts, Ref<BrinkoAIEntity>(above->Get<BrinkoAIEntity>())))
            return true;
    return false;
}

} // namespace skerrow
