#pragma once

#include "engine/animation/Playhead.h"
#include "game/attacks/AIBehavior_Attack.h"

namespace skerrow {

/// An attack that only plays a clip of the unit: the clip's events strike.
// PENDING: the attack kinds' own author may move it beside the other animation attacks.
class AIBehavior_Attack_Animation : public AIBehavior_Attack {
    REFLECTED(AIBehavior_Attack_Animation);

public:
    std::string AnimName = "Attack";
    float AnimSpeed = 1;
    Playback AnimWrapMode = Playback::Once;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

} // namespace skerrow
