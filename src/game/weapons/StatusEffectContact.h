#pragma once

#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

struct StatusEffectHitData {
    RECORD(StatusEffectHitData);

    int Damage = 0;
    StatusEffectList EffectsToGive;
    float Lifetime = 0;
};

// PENDING: what these three do on contact, and their ends.
class GiveStatusEffectOnHit : public Component {
    REFLECTED(GiveStatusEffectOnHit);

public:
    StatusEffectHitData HitData;
};

class GiveStatusEffectOnTouch : public Component {
    REFLECTED(GiveStatusEffectOnTouch);

public:
    StatusEffectList EffectsToGive;
    float Lifetime = 3;
};

class SpreadOnContact : public Component {
    REFLECTED(SpreadOnContact);

public:
    void Setup(IDamageable* /*target*/, const StatusEffectList& /*data*/) {}
};

} // namespace skerrow
