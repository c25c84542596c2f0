#pragma once

#include "engine/scene/Component.h"
#include "game/hud/NotificationType.h"

namespace skerrow {

/// The captain's log.
// PENDING: the screen.
class UICaptainsLog : public Component {
    REFLECTED(UICaptainsLog);

public:
    void Notify(E_NOTIFICATION_TYPE) {}
    void ToggleLog() {}
};

} // namespace skerrow
