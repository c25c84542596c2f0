#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolObject.h"

namespace skerrow {

class LineRibbon;

/// A straight beam fixed to whoever fires it, which sweeps a ball along its length ten times a second and hurts what it
/// meets on the other side. The user places it, gives it its layer, activates it, sets its numbers and stashes it when
/// its time is up.
class ChargedBeam : public Component {
    REFLECTED(ChargedBeam);

public:
    /// Of each hit.
    int Damage = 1;
    float Range = 3.4f;
    float Radius = 0.25f;
    Ref<LineRibbon> LineRendererComp;

    /// A multiple of the width that the template draws it at.
    float LineWidth() const;
    void SetLineWidth(float width);
    /// A beam on a unit's muzzle goes back with its unit, rather than down with the wreck.
    void OnOwnerKilled() { StashOrDestroy(this); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float SweepPeriod = 0.1f;
    static constexpr int MostHits = 50;

    float UnitWidth = 0;

    /// On the game manager, so that it notices by itself that the beam has gone back to its pool.
    Routine DamageRoutine();
    void Sweep() const;
    void DrawToRange();
};

} // namespace skerrow
