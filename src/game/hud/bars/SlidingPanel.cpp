#include "game/hud/bars/SlidingPanel.h"

#include "engine/animation/ClipMachine.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"

namespace skerrow {

REFLECT(SlidingPanel, Component, FIELDS(AnimatorComponent, BG));

void SlidingPanel::SetAnimatorTrigger(E_ANIM_MOVE_STATE moveState) {
    CurrentState = moveState;
    if (moveState == E_ANIM_MOVE_STATE::IDLE)
        return;
    // A trigger for the state that the panel is in stays set, and would undo the next move.
    const bool up = moveState == E_ANIM_MOVE_STATE::UP;
    AnimatorComponent->ResetTrigger(up ? MoveDown : MoveUp);
    AnimatorComponent->SetTrigger(up ? MoveUp : MoveDown);
}

} // namespace skerrow
