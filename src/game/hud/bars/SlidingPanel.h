#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class ClipMachine;
class Sprite;

/// UP shows a panel, and DOWN hides it.
ENUM(E_ANIM_MOVE_STATE, IDLE, UP, DOWN);

/// A panel of the HUD that slides in and out.
class SlidingPanel : public Component {
    REFLECTED(SlidingPanel);

public:
    /// Each names both a state and the trigger that leads to it.
    static constexpr std::string_view MoveUp = "MoveUp", MoveDown = "MoveDown";

    Ref<ClipMachine> AnimatorComponent;
    Ref<Sprite> BG;

    void SetAnimatorTrigger(E_ANIM_MOVE_STATE moveState);
    /// Whether it was last asked to show, though it may still be sliding in.
    bool IsUp() const { return CurrentState == E_ANIM_MOVE_STATE::UP; }

protected:
    /// As last asked for.
    E_ANIM_MOVE_STATE CurrentState = E_ANIM_MOVE_STATE::IDLE;
};

} // namespace skerrow
