#pragma once

#include "game/weapons/Bomb.h"

namespace skerrow {

/// A keg that the marauders' dumper lays on the water: it floats, its reach swells once it is lit, and it sinks away
/// when the next round is laid.
class MarauderBomb : public Bomb {
    REFLECTED(MarauderBomb);

public:
    /// On: a free body. Off: still and kinematic.
    void SetPhysicsActive(bool active);
    void ActivateCollider() override;
    /// Sinks out of sight after `lifetime` seconds and goes back to its pool.
    Routine Sink(float lifetime);

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    Routine GrowCollider();
};

} // namespace skerrow
