#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The HUD's notice of progress in a daily quest.
// PENDING: the notice.
class UINotifyDailyQuestProgress : public Component {
    REFLECTED(UINotifyDailyQuestProgress);
};

} // namespace skerrow
