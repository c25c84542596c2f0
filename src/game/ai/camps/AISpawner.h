#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoAIEntity;
class ParticleEmitter;

/// Brings a helper crab up out of the sea below itself and sets it loose once it has surfaced. The crab monster's
/// attack clip calls it.
class AISpawner : public Component {
    REFLECTED(AISpawner);

public:
    float TimeToRiseUp = 1;
    Ref<ParticleEmitter> ParticleSystemComponent;

    /// None when the catalogue has no helper.
    BrinkoAIEntity* SpawnAI();
    void SpawnHelper() { SpawnAI(); }

private:
    Routine AIRiseUp(Ref<BrinkoAIEntity> entity);
};

} // namespace skerrow
