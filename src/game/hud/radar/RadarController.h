#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/data/TimedActions.h"

#include <array>
#include <string>
#include <vector>

namespace skerrow {

class AIEntityCampZone;
class BrinkoEnemy;
class BrinkoLootEntity;
class Collider;
class IntVariable;
class ParticleEmitter;
class StringVariable;
class UpdateMapPosition;
class UpdateMapPosition_BigMap;
class UpdateMapPosition_Minimap;

/// What a radar marks, how far it reaches, and how its marks and range look on the maps.
struct RadarSettings {
    RECORD(RadarSettings);

    /// The reach of the scan, and the distance from the ship within which the radar works.
    float MarkEnemyRange = 40;
    bool CanMarkGoldBoats = false;
    Color EnemyIconColor = Color::White;
    Color GoldBoatIconColor = Color::White;
    Color KeyBoatIconColor = Color::White;
    Ref<StringVariable> EnemyIconSpriteName;
    Ref<IntVariable> EnemyIconSpriteSize;
    LayerMask EnemyLayers;
    Color CircleColor = Color::White;
    Ref<StringVariable> CircleRangeSprite;
    Ref<IntVariable> CircleSize;
};

/// Marks the threats about a place on the minimap and the chart, once a second while the ship is within its reach,
/// and shows its reach as a circle there.
class RadarController : public Component {
    REFLECTED(RadarController);

public:
    static constexpr int ColliderBufferSize = 50;
    static constexpr float ScanInterval = 1;
    static constexpr int IconRenderOrder = 10;

    bool AutoInitialize = false;
    /// Works from anywhere, and its marks never go.
    bool AlwaysOn = false;
    RadarSettings Radar;
    Ref<UpdateMapPosition_Minimap> Minimap;
    Ref<UpdateMapPosition_BigMap> BigMap;
    /// Also puts a lock-on effect on each marked unit.
    bool MarkEnemiesWithTargetLock = false;

    /// A unit seen in several scans is listed again at each.
    std::vector<Ref<UpdateMapPosition>> MarkedObjects;
    TimedAction MarkNearbyEnemiesEvent;

    /// Starts the scan afresh with these settings, and puts the range circle on the maps if they give one.
    void SetupRadar(const RadarSettings& radar);
    void MarkNearbyEnemies();
    void MarkEnemyOnMaps(SceneObject& unit);
    void MarkLootBoatOnMaps(SceneObject& boat, Color color);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void MarkOnMaps(SceneObject& unit, Color color, const char* failurePrefix);
    void Visit(Collider& collider);
    void ShowCircle(bool shown);
    void ClearMarks();
    void StopScan();

    /// Filled by each scan from its start; what lies beyond the scan's hits is what earlier scans left.
    std::array<Ref<Collider>, ColliderBufferSize> Colliders;
    /// The lock-on effect that this radar put on each unit, by the unit's object.
    std::vector<std::pair<Ref<SceneObject>, Ref<ParticleEmitter>>> LockOns;
    Ref<AIEntityCampZone> Camp;
    Ref<BrinkoEnemy> Enemy;
    Ref<BrinkoLootEntity> LootEntity;
};

} // namespace skerrow
