#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class IDamageable;
class ParticleEmitter;

/// Lets a gamepad aim what a finger would: the player steps a reticle through the enemies on screen near the ship
/// with the right stick, and the aiming code reads the chosen point. It lives on a short-lived object of its own.
class CycleTargets : public Component {
    REFLECTED(CycleTargets);

public:
    static constexpr float SearchRadius = 5;
    static constexpr int MaxColliders = 30;
    /// Where the aim falls with no reticle shown, ahead of the ship.
    static constexpr float AheadDistance = 2;

    int CurrentIndex = -1;
    Ref<ParticleEmitter> TargetReticle;
    /// Ordered by instance id, and kept from one search to the next while they live and stay on screen.
    std::vector<Ref<IDamageable>> Targets;

    /// The reticle, or a point ahead of the ship.
    Vec3 GetPosition() const;
    std::optional<int> GetNextIndex() const;
    std::optional<int> GetPreviousIndex() const;
    Ref<IDamageable> GetTargetAtIndex(int index) const;
    /// -1 steps left, anything else right.
    void OnScrollHorizontal(int value);

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void DetectEnemies();
    void PlaceReticle();
    void RemoveReticle();
};

} // namespace skerrow
