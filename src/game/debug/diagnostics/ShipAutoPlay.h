#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

#include <optional>

namespace skerrow {

class Ship;

/// Lets the player's ship sail and fire by itself, turning away from rocks: V switches it on and off. It is there only
/// in development runs.
class ShipAutoPlay : public Component {
    REFLECTED(ShipAutoPlay);

public:
    static constexpr float StraightSeconds = 5;
    static constexpr float TurnSeconds = 1;
    static constexpr float LookAhead = 5;

    bool AutoPlay = false;
    float AutoPlayTimer = 0.5f;
    float CurrentAutoPlayTimer = 1;
    /// -1 turns one way, 1 the other, 0 sails straight on.
    int AutoPlayDirection = 1;

    Ref<Ship> Player() const;
    /// Draws the next leg: straight on for five seconds half the time, else a second's turn to either side.
    void ResetTimer();

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void Turn();
    void CountdownTimer();
    std::optional<CastHit> ViewObstructed() const;
};

} // namespace skerrow
