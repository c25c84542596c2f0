#pragma once

#include "engine/input/Touch.h"
#include "engine/physics/Physics.h"
#include "game/items/ShipItem.h"

namespace skerrow {

class CycleTargets;
class Item_BasicProjectile;
class Item_MachineGun;
class Item_Torpedo;
class Item_Whirlpool;
class ParticleEmitter;

/// An active item that, once its button is pressed, waits for the player to touch a target on the sea (or to pick
/// one with a gamepad's reticle) and then fires at it. Each kind says what a touch is worth and fires a second item
/// asset of its own, into which it first copies its effects, damage and status effects.
class Item_ScreenToPosition : public ShipItem {
    REFLECTED(Item_ScreenToPosition);

public:
    /// The slot of the HUD that shows this item, found at the first firing.
    Ref<UIBrinkoDragDropItem> ItemSlot;
    /// Of the last touch.
    std::optional<CastHit> Hit;

    void Fire() override;
    void OnItemEnd() override;

    /// Whether it is waiting for a touch.
    bool IsListening() const { return static_cast<bool>(Listening); }

protected:
    /// Whether the touch was used, which ends the listening.
    virtual bool OnTouched(const Touch& touch) = 0;
    virtual Routine ListenForTouch();

    /// The touch on the sea, kept in Hit, and the damageable there if any.
    Ref<IDamageable> TouchedTarget(const Touch& touch);
    /// Hands this item's effects, sounds, damage, status effects and cooldown to the item it fires.
    void CopySettingsInto(ShipItem& fired) const;

private:
    void StartListening();
    /// Gives the world's input back a second after the listening ends, unless a new one has begun.
    void EndListening();
    void GiveBackWorldInput();
    RoutineOf<Touch> PickWithController();

    RoutineHandle Listening;
    Ref<CycleTargets> Cycle;
    TimedAction WorldInputReturn;
    bool Ended = false;
};

/// Shows a charge on the ship for a moment before it listens.
class Item_ScreenToPositionWithDelay : public Item_ScreenToPosition {
    REFLECTED(Item_ScreenToPositionWithDelay);

public:
    E_POOL_VFX OnDelayStartVFX = E_POOL_VFX::NONE;
    /// Unpaused seconds.
    float Delay = 1;

    virtual void OnDelayStart() {}
    virtual void OnDelayEnd() {}
    void OnItemEnd() override;

protected:
    Routine ListenForTouch() override;
    bool OnTouched(const Touch&) override { return true; }

private:
    Ref<ParticleEmitter> Charge;
};

/// Sprays a machine gun's stream at the unit touched.
class Item_MachineGunToTouchPosition : public Item_ScreenToPositionWithDelay {
    REFLECTED(Item_MachineGunToTouchPosition);

public:
    Ref<Item_MachineGun> MachineGunToFire;

    std::string GetItemStatsForCard() const override;

protected:
    bool OnTouched(const Touch& touch) override;
};

/// Lobs a shot of another item at the unit touched, and answers its landing.
class Item_ProjectileToTouchPosition : public Item_ScreenToPosition {
    REFLECTED(Item_ProjectileToTouchPosition);

public:
    Ref<Item_BasicProjectile> ProjectileToFire;

    bool TargetEnemies() const { return true; }

    void OnItemEquipped() override;
    const StatusEffectList& GetDisplayStatusEffects() const override;
    std::string GetItemStatsForCard() const override;
    /// Once for each shot, with the unit struck (or none) and where it landed.
    virtual void OnHitCallback(IDamageable* /*hit*/, Vec3 /*position*/) {}

protected:
    bool OnTouched(const Touch& touch) override;

private:
    mutable StatusEffectList DisplayedEffects;
};

/// Opens a whirlpool where its chain shot lands.
class Item_AnchorChains : public Item_ProjectileToTouchPosition {
    REFLECTED(Item_AnchorChains);

public:
    Ref<Item_Whirlpool> WhirlpoolItem;

    void OnHitCallback(IDamageable* hit, Vec3 position) override;
};

/// Leaves a patch of bloodied water where its bucket lands, which hands out the item's status effects.
class Item_ChumTheWaters : public Item_ProjectileToTouchPosition {
    REFLECTED(Item_ChumTheWaters);

public:
    float Lifetime = 5;

    void OnHitCallback(IDamageable* hit, Vec3 position) override;
};

/// Sends a torpedo of another item at the ship touched.
class Item_TorpedoToTouchPosition : public Item_ScreenToPosition {
    REFLECTED(Item_TorpedoToTouchPosition);

public:
    Ref<Item_Torpedo> TorpedoToFire;

    std::string GetItemStatsForCard() const override;

protected:
    bool OnTouched(const Touch& touch) override;
};

} // namespace skerrow
