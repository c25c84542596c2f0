#pragma once

#include "game/services/audio/SoundIds.h"
#include "game/ship/IDamageable.h"

namespace skerrow {

/// Keeps GetDamageable from finding anything through this object, such as a unit's range trigger.
class ExcludeDamageable : public Component {
    REFLECTED(ExcludeDamageable);

public:
    /// Played by a missile that strikes this collider.
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;
};

inline namespace BrinkoObjectExtensions {

/// On the object, below it or above it.
Ref<IDamageable> GetDamageable(const SceneObject* object);
inline Ref<IDamageable> GetDamageable(const SceneObject& object) {
    return GetDamageable(&object);
}
/// Of the collider's or other component's object.
inline Ref<IDamageable> GetDamageable(const Component& component) {
    return GetDamageable(component.Self());
}

/// Whether the collider belongs to the body of the player's ship.
bool ColliderIsPlayer(const Collider& collider);
/// The same, for a solid collider only.
bool IsPlayersHull(const Collider& collider);

// The bow and the stern of the damage capsule; zero for a missing damageable.
Vec3 GetFrontCapsulePosition(const IDamageable* damageable);
Vec3 GetBackCapsulePosition(const IDamageable* damageable);
/// The aim point, raised by that fraction of the capsule's radius.
Vec3 GetDamagePositionWithHalfRadius(const IDamageable& damageable, float heightPercent);

/// Pushes the target along the water, away from the origin.
void AddForce(IDamageable* target, Vec3 origin, float multiplier);

} // namespace BrinkoObjectExtensions
} // namespace skerrow
