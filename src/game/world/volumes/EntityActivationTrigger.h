#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class CapsuleCollider;

/// A capsule, a little larger than the screen, that follows the ship, wakes every IActivate it touches and puts it back
/// to sleep on leaving. The weather and the map manager ride along as its children.
class EntityActivationTrigger : public Component {
    REFLECTED(EntityActivationTrigger);

public:
    static constexpr float START_RADIUS = 9;
    static constexpr float REVEAL_RADIUS = 20;

    bool ShouldFollow = true;

    void IncreaseRadius();
    void ResetRadius();
    /// Comes to the player ship at once, as it does each frame while it follows her.
    void MoveToPlayer();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Ref<CapsuleCollider> Capsule;
};

} // namespace skerrow
