#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class UIBrinkoDragDrop;

/// Drives a carousel and carries items with a gamepad.
// PENDING: the carousel driving; only the carried item is known.
class ProcessControllerInput : public Component {
    REFLECTED(ProcessControllerInput);

public:
    /// The item that a gamepad carries, if any.
    static inline Ref<UIBrinkoDragDrop> ControllerMovingItem;
};

} // namespace skerrow
