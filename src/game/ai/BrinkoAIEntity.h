#pragma once

#include "game/ship/IDamageable.h"

namespace skerrow {

/// The base of every unit that steers itself.
// PENDING: everything but its kill event.
class BrinkoAIEntity : public Component, public IDamageable {
    REFLECTED(BrinkoAIEntity);

public:
    int InitialShield = 0;

    int Shield() const { return 0; }
    void SetShield(int) {}
};

inline Ref<BrinkoAIEntity> GetBrinkoEntity(const SceneObject& object) {
    return object.GetInParents<BrinkoAIEntity>();
}

} // namespace skerrow
