#pragma once

#include "engine/scene/Component.h"
#include "game/hud/UIMenuTab.h"

namespace skerrow {

/// Everything shown over the sea during a run.
class InGameHUD : public Component {
    REFLECTED(InGameHUD);

public:
    // PENDING: the HUD itself, which sets these.
    static inline Ref<InGameHUD> Instance;
    Ref<UIMenuTab> MenuTab;
};

} // namespace skerrow
