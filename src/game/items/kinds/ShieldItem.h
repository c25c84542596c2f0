#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// The bubble that a shield shows, and its height above the ship's origin.
struct ShieldVFXProperty {
    RECORD(ShieldVFXProperty);

    E_POOL_VFX ShieldVFX = E_POOL_VFX::NONE;
    float ShieldVFXHeight = 0;
};

/// Points that take hits before the hull does, and that come back after a quiet spell. The ship's hit rule does the
/// absorbing, with the first shield that it carries.
class ShieldItem : public ShipItem {
    REFLECTED(ShieldItem);

public:
    // For the ship's preview, which shows a bubble of its own.
    static inline Event<ShieldVFXProperty> OnShieldEquipped;
    static inline Event<> OnShieldUnequipped;
    static inline Event<> OnShieldStartRegen;
    static inline Event<> OnShieldFull;
    static inline Event<> OnShieldDepleted;

    /// Cut to the ship's maximum health.
    int MaxShieldHealth = 20;
    /// Seconds without a hit before the shield starts to come back.
    float ShieldRegenDelay = 1;
    /// The length of the ramp from empty to full. Each step climbs one frame's time multiplied by the strength.
    float ShieldRegenTime = 1;
    float ShieldRegenStrength = 20;
    ShieldVFXProperty ShieldVFXProps;
    int ShieldHealth = 0;

    int StartingShieldHealth() const { return MaxShieldHealth; }
    ShieldVFXProperty ShieldProps() const { return ShieldVFXProps; }

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;

protected:
    virtual void InitializeShield();
    virtual void OnOwnerHit(int damage);

    void ListenForHits();
    void RaiseShield();
    void LowerShieldIfSpent();

private:
    Routine Regenerate();
    void ShowShield(bool shown);

    RoutineHandle ShieldCoroutine;
    TimedAction EquippedAnnouncement;
    Ref<ParticleEmitter> ShieldParticle;
};

/// Starts empty and never regenerates. When the ship runs low, it turns the health that was lost into shield.
class Item_ShieldLifeSaver : public ShieldItem {
    REFLECTED(Item_ShieldLifeSaver);

public:
    int RequiredHealthBeforeSave = 100;

    void OnItemBegin(int idx) override;
    bool GetTargets() override;
    void Fire() override;
    std::string GetItemStatsForCard() const override;

protected:
    void InitializeShield() override;
    void OnOwnerHit(int) override { LowerShieldIfSpent(); }
};

} // namespace skerrow
