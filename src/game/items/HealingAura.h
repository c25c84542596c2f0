#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace skerrow {

class IBrinkoAI;
class ParticleEmitter;

/// Follows the player's ship and marks the friends within a fleet repair's range. The healing is the item's.
class HealingAura : public Component {
    REFLECTED(HealingAura);

public:
    void SetRadius(float radius);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::map<Ref<IBrinkoAI>, Ref<ParticleEmitter>> HealingData;
};

} // namespace skerrow
