#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class DailyQuest;

/// Hands over a daily quest's reward.
// PENDING: the screen.
class UIQuestRewards : public Component {
    REFLECTED(UIQuestRewards);

public:
    void ShowMessage(const Held<DailyQuest>&) {}
};

} // namespace skerrow
