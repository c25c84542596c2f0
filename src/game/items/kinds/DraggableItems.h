#pragma once

#include "game/items/kinds/Item_Particle.h"

// Items that the player aims by dragging a marker over the water.
namespace skerrow {

class DragCrosshairTimer;
class GiveStatusEffectOnTouch;
class WorldDraggable;

/// A stream pours from the sky onto a marker that the player steers, and each drop that strikes a unit splashes.
class Item_ParticleToWorldDraggable : public Item_Particle {
    REFLECTED(Item_ParticleToWorldDraggable);

public:
    /// Unpaused seconds of pouring.
    float Lifetime = 10;
    E_GAME_SFX CachedLaunchSFX = E_GAME_SFX::NONE;
    /// Ends what is still pouring when the item leaves its slot.
    Callback<> OnItemEnded;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;

protected:
    void ApplyParticleProperties(Projectile_Particle& weapon) override;
    Routine ToWorldDraggable(Ref<Projectile_Particle> weapon);
    void OnParticleStrike(int layer, Vec3 position);

private:
    void StartPouring(Ref<Projectile_Particle> weapon);
    void StopPouring(Ref<Projectile_Particle> weapon, Ref<WorldDraggable> marker);
    void CancelPouring(Ref<Projectile_Particle> weapon, Ref<WorldDraggable> marker);

    RoutineHandle Pouring;
};

/// A patch that hands out status effects follows a marker for a few seconds, then settles where it was left.
class Item_GiveStatusEffectsWorldDraggable : public ShipItem {
    REFLECTED(Item_GiveStatusEffectsWorldDraggable);

public:
    /// Unpaused seconds that the patch follows the marker.
    static constexpr float DragSeconds = 3;
    static constexpr float PatchLifetime = 5;

    Callback<> OnItemEnded;

    void OnItemEnd() override;
    void Fire() override;

    void SpawnWorldDraggable();

private:
    void Settle(Ref<GiveStatusEffectOnTouch> patch, Ref<WorldDraggable> marker);

    bool Ended = false;
};

/// The base of items aimed with a crosshair that the player drags while it counts down; it fires where it ends.
class DragItem : public ShipItem {
    REFLECTED(DragItem);

public:
    /// How far the crosshair is kept from a shore that lies this near the ship.
    static constexpr float ShoreClearance = 3;

    float AreaOfEffectRange = 1;
    int TimeToFire = 3;
    Ref<DragCrosshairTimer> TargetCircle;
    float TargetCircleHeight = 0.1f;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    void Fire() override;

    /// Next to the ship, away from the first shore found ahead, behind, right or left.
    Vec3 CrosshairPlace() const;

protected:
    /// When the countdown has run out. A kind strikes at the crosshair and calls this too.
    virtual void OnItemFire(DragCrosshairTimer& timer);
};

} // namespace skerrow
