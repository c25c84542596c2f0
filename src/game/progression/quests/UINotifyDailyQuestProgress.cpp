#include "game/progression/quests/UINotifyDailyQuestProgress.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UINotifyDailyQuestProgress, Component);

} // namespace skerrow
