#pragma once

#include "engine/render/Material.h"
#include "game/items/kinds/ScreenToPositionItems.h"

namespace skerrow {

class AIBehavior_Movement;
class BrinkoAIEntity;
class Drawable;

/// A touch-aimed shot after which some of the enemy ships about its landing change sides for a while. Its SPLASH
/// effect gives the reach, its BERSERK effect how long the crews hold out, and all its effects go to each ship taken.
class Item_Mutiny : public Item_ProjectileToTouchPosition {
    REFLECTED(Item_Mutiny);

public:
    static constexpr int MaxColliders = 50;

    Shading MutinyShader = Shading::Lit;
    /// The tint that a taken ship fades to.
    Color MutinyColor{1, 0, 0, 1};
    /// How a taken ship sails.
    Ref<AIBehavior_Movement> MovementBehavior;
    /// The item's effects, kept here so that the shot itself carries none.
    StatusEffectList CachedStatusEffects;

    void OnItemBegin(int idx) override;
    std::string GetItemStatsForCard() const override;
    void MakeFriendly(BrinkoAIEntity* unit);

    /// The ships that may be taken: enemy crews of the seven races, alive and in the fight.
    static bool CanMutiny(const BrinkoAIEntity& unit);
    void OnHitCallback(IDamageable* hit, Vec3 position) override;
};

/// Marks a ship that has changed sides: its hull fades to a tint, and when its time is up it goes back to its old side,
/// look and sailing, and the component goes.
class SaturateOverTime : public Component {
    REFLECTED(SaturateOverTime);

public:
    static constexpr float FadeSeconds = 2;
    /// The look stays this much longer than the crews' change of heart.
    static constexpr float ExtraSeconds = 2;

    Shading SaturateShader = Shading::Lit;
    Color SaturateColor{0, 0, 0, 1};
    /// Unpaused seconds left.
    float Lifetime = 120;
    Callback<> OnExpire;
    Ref<BrinkoAIEntity> Entity;
    Ref<AIBehavior_Movement> DefaultMovementBehavior;

    void Saturate(Shading shader, Color color, float lifetime);

protected:
    void OnUpdate() override;

private:
    /// A renderer with the material that it had before.
    struct Recoloured {
        Ref<Drawable> Renderer;
        Held<Material> DefaultMaterial;
    };

    void SetUpMaterials();
    Routine Fade(Ref<Drawable> renderer);
    void Revert();

    std::vector<Recoloured> MeshRenderers;
};

} // namespace skerrow
