#pragma once

#include "engine/scene/Component.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

ENUM(E_LIGHTHOUSE_TYPE, NONE = -1, BRICK, WHITE, BLUE, RED);

/// Where the next run starts: at a lighthouse of the player's, or else at a locale's spawn point.
struct SpawnStartInfo {
    Ref<SceneObject> SpawnPoint;
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::HUMAN;
    E_LIGHTHOUSE_TYPE LighthouseSpawnType = E_LIGHTHOUSE_TYPE::NONE;

    void SetSpawnPoint(SceneObject* point) { SpawnPoint = point; }
    void SetLocaleSpawn(E_WORLD_LOCALE locale) { Locale = locale; }
    void SetLighthouseSpawnLocation(E_LIGHTHOUSE_TYPE lighthouse) { LighthouseSpawnType = lighthouse; }
};

/// Marks the place and heading at which a run in its locale starts.
class PlayerSpawnPoint : public Component {
    REFLECTED(PlayerSpawnPoint);

public:
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;
};

} // namespace skerrow
