#pragma once

#include "game/core/data/Ranges.h"
#include "game/missions/story/Story_KillEnemyInChunk.h"

namespace skerrow {

class BatSpawner;
class BrinkoEnemy;
class MissionKillZone_Advanced;
class SceneObject;

/// A chapter whose island carries a band of guards in a kill zone. It gives the zone a final target and a sighting
/// message, and otherwise clears the island as every island chapter does.
class Story_KillAllInMissionZone : public Story_KillEnemyInChunk {
    REFLECTED(Story_KillAllInMissionZone);

public:
    /// The zone found on the island.
    Ref<MissionKillZone_Advanced> SpawnedMissionZone;

    /// What the first mate cries when the band comes in sight.
    virtual std::string SightingText() const { return ""; }

protected:
    void InitializeStory() override;
    /// The first zone under the island slot, if any, with its final target 1.5 ahead of the zone.
    virtual void SpawnMissionZone();
    virtual SceneObject& GetMissionZoneFinalTarget();
};

/// The undead island: black water and undead music, a bat that keeps coming back while the chapter runs, and a
/// closer camera, the island's sinking and a message once the island is cleared.
class Story_KillUndeadEnemies : public Story_KillAllInMissionZone {
    REFLECTED(Story_KillUndeadEnemies);

public:
    static constexpr float ClearedCameraSeconds = 10;
    static constexpr float ClearedMessageSeconds = 5;

    Ref<BrinkoEnemy> BatEnemyPrefab;
    /// Seconds from one bat's death to the next.
    FloatRange BatSpawnRangeTimer{10, 20};
    Ref<BatSpawner> BatSpawnerGo;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::UNDEAD; }
    float CompleteMissionDelay() const override { return 3; }
    void SetData(const SavedMissionData& data) override;

protected:
    void InitializeStory() override;
    void OnShowDescription() override;
    void OnPostEnemyKilled() override;

private:
    void OnWaterBlack();
    void EndClearedView();
    void OnClearedMessageShown();
};

} // namespace skerrow
