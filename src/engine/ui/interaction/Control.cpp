/*
 * Registers both components for reflection and, on creation, adds the hit box through which
 * pointers find a control's object.
 */
#include "engine/ui/interaction/Control.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/HitBox.h"

namespace skerrow {

REFLECT(Control, Component);
REFLECT(PointerEvents, Control,
        FIELDS(Pressed, Released, Clicked, HoverBegan, HoverEnded, DragBegan, DragEnded, Dragged));

void Control::OnCreate() {
    Self().GetOrAdd<HitBox>();
}

} // namespace skerrow
