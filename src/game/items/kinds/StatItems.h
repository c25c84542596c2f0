#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// Sets one of the ship's modifiers for as long as it is equipped, with an aura on the hull to show it. Such
/// modifiers are set, not added: the last one equipped holds, and taking any off puts the neutral value back.
class Item_StatModifier : public ShipItem {
    REFLECTED(Item_StatModifier);

public:
    Ref<ParticleEmitter> CurrentVFX;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;

    virtual float VFXHeightOffset() const { return 0; }
    virtual float ScaleOffset() const { return 0; }
    /// The aura's scale on a hull of that size.
    Vec3 GetVFXScale(E_ENTITY_SIZE size) const;

protected:
    virtual void BeginVFX();
    virtual void EndVFX();
    virtual void OnGiveModifier() {}
    virtual void OnRemoveModifier() {}
};

/// Takes a share off every cooldown.
class Item_StatModifier_Cooldown : public Item_StatModifier {
    REFLECTED(Item_StatModifier_Cooldown);

public:
    float CooldownModifier = 0.2f;
    float vfxHeightOffset = 0.07f;
    float scaleOffset = 0;

    std::string GetItemStatsForCard() const override;
    float VFXHeightOffset() const override { return vfxHeightOffset; }
    float ScaleOffset() const override { return scaleOffset; }

protected:
    void OnGiveModifier() override;
    void OnRemoveModifier() override;
};

/// Multiplies every damage roll.
class Item_StatModifier_Damage : public Item_StatModifier {
    REFLECTED(Item_StatModifier_Damage);

public:
    float DamageModifier = 1.5f;
    float vfxHeightOffset = 0.05f;
    float scaleOffset = 0.5f;

    std::string GetItemStatsForCard() const override;
    float VFXHeightOffset() const override { return vfxHeightOffset; }
    float ScaleOffset() const override { return scaleOffset; }

protected:
    void OnGiveModifier() override;
    void OnRemoveModifier() override;
};

/// Raises the ship's top speed while it is equipped.
class Item_SpeedBoost : public ShipItem {
    REFLECTED(Item_SpeedBoost);

public:
    float SpeedIncrease = 0.1f;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;
};

/// Raises the top speed for a while after each firing; firings that overlap add up.
class Item_SpeedBoostTemporary : public ShipItem {
    REFLECTED(Item_SpeedBoostTemporary);

public:
    float SpeedIncrease = 0.1f;
    float Duration = 10;

    void Fire() override;
    std::string GetItemStatsForCard() const override;

private:
    Ref<ParticleEmitter> SpawnVFX() const;
    void Undo(Ref<ParticleEmitter> effect) const;
};

/// Adds to the share by which the profile raises experience from the world.
class Item_XPBonus : public ShipItem {
    REFLECTED(Item_XPBonus);

public:
    float XpMultiplier = 0.1f;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;
};

/// A charm whose power is not yet known: firing it does no more than start its cooldown, once.
class Item_ChaosTheory : public ShipItem {
    REFLECTED(Item_ChaosTheory);

public:
    Ref<SceneObject> TargetCircle;
    Bounds TargetBounds{Vec3(0), Vec3(0)};
    float DamageRadius = 5;
    float DamageTimer = 0;
};

} // namespace skerrow
