#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

// PENDING: the sweep that registers every unit it touches with the radar.
class RegisterEntityOnTouch : public Component {
    REFLECTED(RegisterEntityOnTouch);
};

} // namespace skerrow
