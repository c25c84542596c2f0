#pragma once

#include "game/bosses/BrinkoBoss.h"

#include <string>

namespace skerrow {

class ClipMachine;

/// What the two dragons fight with alike: their clips, played one attack at a time, and the stun that ends each of
/// their bouts.
class DragonBoss : public BrinkoBoss {
public:
    FloatRange StunTimeRange{5, 10};
    Ref<ClipMachine> AnimatorComp;
    bool CanAttack = false;

protected:
    /// Sets the trigger and waits out the clip whose name holds it.
    Routine PlayAttackAnimation(std::string trigger);
    /// Holds back the attacks for a stun drawn from its range, then gives them back after a short recovery.
    Routine Stun();
};

} // namespace skerrow
