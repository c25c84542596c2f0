#include "game/missions/StoryMissionGiver.h"

#include "engine/scene/Reflect.h"
#include "game/world/ChunkManager.h"

namespace skerrow {

REFLECT(StoryMissionGiver, Component, FIELDS(ID, Locale));

void StoryMissionGiver::OnFirstFrame() {
    if (ChunkManager::Current)
        ChunkManager::Current->AddStoryHut(*this);
}

} // namespace skerrow
