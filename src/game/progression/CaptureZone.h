#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The water that must be held to win a building site.
// PENDING: capturing.
class CaptureZone : public Component {
    REFLECTED(CaptureZone);
};

} // namespace skerrow
