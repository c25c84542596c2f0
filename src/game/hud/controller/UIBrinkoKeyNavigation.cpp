#include "game/hud/controller/UIBrinkoKeyNavigation.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/UiInput.h"

namespace skerrow {

REFLECT(UIBrinkoKeyNavigation, Navigable, OPERATIONS(SetActive));

void UIBrinkoKeyNavigation::SetActive() {
    UiInput::SetHovered(&Self());
}

} // namespace skerrow
