#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Raises its events when the player's hull sails into its trigger and out again, for scene content to wire.
class PlayerSensor : public Component {
    REFLECTED(PlayerSensor);

public:
    Event<> OnPlayerEnter;
    Event<> OnPlayerExit;

    bool HoldsPlayer() const { return Inside; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    /// A sensor switched off with the ship inside lets it out.
    void OnDisable() override;

private:
    bool Inside = false;
};

} // namespace skerrow
