#pragma once

#include "game/core/data/TimedActions.h"
#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {

class Body;
class Item_Harpoon;
class LineRibbon;
class ParticleEmitter;
class Projectile_Harpoon;

/// The mark of one launcher: the enemy ship it will fire at, with a lock-on ring over it.
struct HarpoonTargetData {
    Ref<ParticleEmitter> LockedOnParticle;
    Ref<Body> Target;

    bool IsMatchingTarget(ObjectId id) const;
    /// None clears the mark. A ring already shown stays, so callers clear a mark before setting a new one.
    void UpdateTarget(Body* body);
    void ShowTargetCircle();
    void StashCircle();
};

/// Two harpoon launchers, one on each side. While loaded they mark the two nearest enemy ships ahead; firing
/// harpoons both, and the harpoon gun winches the two together.
class ActiveShipAbility_Harpoon : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Harpoon);

public:
    static constexpr int MaxColliders = 10;
    /// How far ahead a ship must lie to be gathered, and to stay marked.
    static constexpr float GatherTolerance = 0.55f;
    static constexpr float KeepTolerance = 0.7f;

    Ref<Item_Harpoon> HarpoonWeapon;
    Ref<SceneObject> LeftHarpoonTransform;
    Ref<SceneObject> RightHarpoonTransform;
    int AbilityTickRate = 1;
    float ForwardOffset = 2;
    float DetectionRadius = 2;
    TimedAction GatherTargetsEvent;
    std::vector<Ref<Body>> Targets;
    Ref<LineRibbon> LineRendComp;
    HarpoonTargetData FirstTarget;
    HarpoonTargetData SecondTarget;
    Ref<Projectile_Harpoon> proj1;
    Ref<Projectile_Harpoon> proj2;

    std::vector<AbilityStatInfo> GetStats() const override;
    void DeactivateAbility() override;
    bool WaitForAbilityCheck() const override;

    void GatherTargets();
    void StashCircles();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    Routine FireAbilityCallback() override;
    void OnAbilityReset() override;
    void ShipComponent_OnKill() override;

private:
    bool LaunchersLoaded() const;
    void ShowLaunchers(bool shown) const;
    bool IsCandidate(const Collider& collider) const;
    bool IsInFront(const Body& body, float tolerance) const;
    void UpdateLineRenderer();
    void UpdateTargetsInFrontOfPlayer();
};

} // namespace skerrow
