#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/data/TimedActions.h"
#include "game/world/IDiscoverable.h"

namespace skerrow {

class PlayerProfile;
class Ship;

/// One of a pair of portals. A ship that sails in while no enemy is near and no bounty is out is stopped, spun into
/// the middle for three seconds and set down at the other portal; a hit during the spin breaks it off.
class TeleportVolume : public Component, public IDiscoverable {
    REFLECTED(TeleportVolume);

public:
    static constexpr float SpinSeconds = 3;
    static constexpr float BlockRadius = 4;
    static constexpr int ReopenSeconds = 2;
    static constexpr int HitClosedSeconds = 10;

    Ref<Collider> ColliderComp;
    /// The other portal.
    Ref<SceneObject> OutPutTransform;
    LayerMask TeleportableLayers;
    LayerMask EnemyLayers;
    /// Degrees a second.
    int TurnRate = 1;
    /// The share of the way to the middle covered each second.
    float MoveSpeed = 1;
    bool ShouldSaveToProfile = false;
    TimedAction EnablerEvent;
    RoutineHandle TeleportCoroutine;
    Ref<PlayerProfile> profile;
    bool CanTeleport = false;
    bool IsDiscovered = false;
    /// A jump from this portal has ended.
    Event<TeleportVolume&> OnPortalUsed;

    /// Set at each run's start and cleared while a portal's notice shows, so that only one shows at a time.
    static inline bool CanShowPortalBlockedMsg = Resettable(CanShowPortalBlockedMsg, true);

    /// Opens the pair, or leaves it closed, and shows both on the maps.
    static void SetUpPortals(TeleportVolume* first, TeleportVolume* second, bool canTeleport);
    void EnableTeleport();
    void DisableTeleport();
    void EnableTeleportOnDelay(int seconds);
    void CancelTeleport(int damage);
    /// An enemy within reach, or hunters out.
    bool IsBlocked() const;

    bool ShouldSave() const override { return ShouldSaveToProfile; }
    bool HasBeenDiscovered() const override { return IsDiscovered; }
    void SetHasBeenDiscovered(bool discovered) override { IsDiscovered = discovered; }
    Vec3 WorldPosition() const override { return Self().Position(); }
    void Discover() override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    /// An enabled portal hears every hit on whichever ship is the player's now.
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCanTeleport(bool canTeleport);
    void ListenToShip();
    void StopListening();
    bool IsTeleportable(const Collider& other) const;
    void ShowBlockedNotice(const Collider& other) const;
    Routine Spin(Ref<Ship> ship, Ref<TeleportVolume> output);
    void CompleteJump(Ship& ship, TeleportVolume& output);

    Ref<Ship> HeardShip;
};

} // namespace skerrow
