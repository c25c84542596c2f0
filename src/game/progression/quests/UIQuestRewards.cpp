#include "game/progression/quests/UIQuestRewards.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIQuestRewards, Component);

} // namespace skerrow
