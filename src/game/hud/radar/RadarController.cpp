/*
 * Scans for units round the radar and marks them on the minimap and the big map, with an optional
 * lock-on effect on the hull. SetupRadar starts a repeating timer and prepares the radar's own
 * circle; each MarkNearbyEnemies run then checks the player's distance, collects colliders and
 * passes them to Visit, which picks what to mark. MarkedObjects and LockOns record what was handed
 * out, so that markers can be destroyed and pooled effects returned.
 */
#include "game/hud/radar/RadarController.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/camps/CampZones.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/ship/Ship.h"
#include "game/world/map/UpdateMapPosition.h"

namespace skerrow {
namespace {

/// What an old lock-on effect is given as it goes back to its pool: the channels as they stand, not scaled to 0..1.
constexpr Color ReturnedLockOnColor{69, 255, 64, 255};

/// Whether the effect still hangs on the unit's hull, where the radar put it, and so is still the radar's.
bool IsOnHull(const SceneObject* unit, const ParticleEmitter* effect) {
    const BrinkoAIEntity* entity = unit ? unit->Get<BrinkoAIEntity>() : nullptr;
    const Ref<CapsuleCollider> hull = entity ? entity->GetDamageCollider() : nullptr;
    // An effect that has been moved to another parent fails this test, and the radar then leaves
    // it alone.
    return effect && hull && effect->Self().Parent() == &hull->Self();
}

} // namespace

REFLECT_RECORD(RadarSettings, FIELDS(MarkEnemyRange, CanMarkGoldBoats, EnemyIconColor, GoldBoatIconColor,
                                     KeyBoatIconColor, EnemyIconSpriteName, EnemyIconSpriteSize, EnemyLayers,
                                     CircleColor, CircleRangeSprite, CircleSize));
REFLECT(RadarController, Component, FIELDS(AutoInitialize, AlwaysOn, Radar, MarkEnemiesWithTargetLock),
        OPERATIONS(MarkNearbyEnemies));

void RadarController::SetupRadar(const RadarSettings& radar) {
    Radar = radar;
    // Ends the scan of an earlier setup, so that a second call does not leave two timers running.
    StopScan();
    // On the game manager, so that the scan goes on while the radar's own object is off.
    MarkNearbyEnemiesEvent = InvokePauseable(this, &RadarController::MarkNearbyEnemies, ScanInterval, true);
    // Without a size and a sprite no circle is made here, and ShowCircle does nothing while either
    // of its markers is missing.
    if (!Radar.CircleSize || !Radar.CircleRangeSprite)
        return;
    Minimap = &Self().GetOrAdd<UpdateMapPosition_Minimap>();
    Minimap->ChangeMapInfo(Radar.CircleRangeSprite, Radar.CircleSize);
    Minimap->InitSettings(false, Radar.CircleColor, 0);
    // The circle stays hidden until a scan finds the player in range.
    Minimap->ShowWhenEnabled = false;
    BigMap = &Self().GetOrAdd<UpdateMapPosition_BigMap>();
    BigMap->ChangeMapInfo(Radar.CircleRangeSprite, Radar.CircleSize);
    BigMap->InitSettings(false, Radar.CircleColor);
    BigMap->SetShowType(E_MAP_SHOW_TYPE::NEVER, true);
}

void RadarController::OnFirstFrame() {
    if (!AutoInitialize)
        return;
    SetupRadar(Radar);
    // Marks at once instead of leaving the first marks to the timer.
    MarkNearbyEnemies();
}

void RadarController::MarkNearbyEnemies() {
    Ref<Ship> ship;
    // With no living player the scan changes nothing, and earlier marks stay as they are.
    if (!GameManager::IsPlayerAlive(ship))
        return;
    // A player at exactly MarkEnemyRange still counts as inside. AlwaysOn skips the distance test
    // altogether.
    if (DistanceTo(Self(), ship->Self()) > Radar.MarkEnemyRange && !AlwaysOn) {
        // The timer keeps calling while the object is off, and the first scan with the player back
        // in range turns it on again below.
        Self().SetActive(false);
        ShowCircle(false);
        ClearMarks();
        return;
    }
    Self().SetActive(true);
    ShowCircle(true);
    const Found<Collider*> hits =
        Physics::OverlapSphere(Self().Position(), Radar.MarkEnemyRange, Radar.EnemyLayers, ColliderBufferSize);
    // Overwrites only the first slots: five hits and then two leave slots 2 to 4 as they were.
    // Nothing checks the index here, so Colliders must have room for ColliderBufferSize entries.
    for (size_t i = 0; i < hits.size(); ++i)
        Colliders[i] = hits[i];
    // The whole buffer, earlier scans' entries included.
    for (const Ref<Collider>& collider : Colliders)
        if (collider)
            Visit(*collider);
}

// Chooses one case for a collider, in this order: a living enemy above it, a camp zone on it, then
// a loot boat above it. A dead enemy falls through to the later cases. Units that are switched off
// are found too.
void RadarController::Visit(Collider& collider) {
    SceneObject& object = collider.Self();
    Camp = object.Get<AIEntityCampZone>();
    Enemy = object.GetInParents<BrinkoEnemy>(Inactive::Include);
    LootEntity = object.GetInParents<BrinkoLootEntity>(Inactive::Include);
    if (Enemy && !Enemy->IsDead()) {
        MarkEnemyOnMaps(Enemy->Self());
    } else if (Camp) {
        for (BrinkoEnemy* member : Camp->Self().GetAllInChildren<BrinkoEnemy>(Inactive::Include))
            if (!member->IsDead())
                MarkEnemyOnMaps(member->Self());
    } else if (LootEntity && Radar.CanMarkGoldBoats) {
        // Gold is tested first, so a name with both words takes the gold colour. CanMarkGoldBoats
        // governs key boats as well, and a name with neither word gets no mark.
        if (ToLowerContains(LootEntity->EntityName, "gold"))
            MarkLootBoatOnMaps(LootEntity->Self(), Radar.GoldBoatIconColor);
        else if (ToLowerContains(LootEntity->EntityName, "key"))
            MarkLootBoatOnMaps(LootEntity->Self(), Radar.KeyBoatIconColor);
    }
    // These fields only serve the current visit; clearing them keeps no unit referenced between
    // scans.
    Camp = nullptr;
    Enemy = nullptr;
    LootEntity = nullptr;
}

void RadarController::MarkEnemyOnMaps(SceneObject& unit) {
    MarkOnMaps(unit, Radar.EnemyIconColor, "RadarController.MarkEnemyOnMaps: ");
}

void RadarController::MarkLootBoatOnMaps(SceneObject& boat, Color color) {
    MarkOnMaps(boat, color, "RadarController.MarkLootBoatOnMaps: ");
}

// Runs again for the same unit in later scans. The map markers are reused through GetOrAdd and set
// up afresh, while a lock-on effect is first handed back and then fetched anew.
void RadarController::MarkOnMaps(SceneObject& unit, Color color, const char* failurePrefix) {
    auto& minimap = unit.GetOrAdd<UpdateMapPosition_Minimap>();
    minimap.ChangeMapInfo(Radar.EnemyIconSpriteName, Radar.EnemyIconSpriteSize, IconRenderOrder);
    minimap.InitSettings(!AlwaysOn, color, 0);
    MarkedObjects.push_back(&minimap);

    auto& bigMap = unit.GetOrAdd<UpdateMapPosition_BigMap>();
    bigMap.ChangeMapInfo(Radar.EnemyIconSpriteName, Radar.EnemyIconSpriteSize, IconRenderOrder);
    bigMap.InitSettings(!AlwaysOn, color);
    if (AlwaysOn)
        bigMap.SetShowType(E_MAP_SHOW_TYPE::ALWAYS, true);
    MarkedObjects.push_back(&bigMap);

    const BrinkoAIEntity* entity = unit.Get<BrinkoAIEntity>();
    const Ref<CapsuleCollider> hull = entity ? entity->GetDamageCollider() : nullptr;
    // Only the lock-on effect that this radar put there: another effect under the hull belongs to someone else.
    const auto lockOn = std::ranges::find(LockOns, Ref<SceneObject>(&unit), &decltype(LockOns)::value_type::first);
    // Taking the old effect back first keeps repeated scans from piling effects on one hull.
    if (lockOn != LockOns.end()) {
        try {
            if (const Ref<ParticleEmitter> effect = lockOn->second; IsOnHull(&unit, effect.Get())) {
                effect->StartColor = ReturnedLockOnColor;
                Stash(effect.Get());
            }
        } catch (const std::exception& failure) {
            // A failure is only logged, so the entry is still erased and the unit can get a new
            // effect.
            Log::Error("{0}{1}", failurePrefix, failure.what());
        }
        LockOns.erase(lockOn);
    }
    // The map markers are already in place by now, so a unit without a hull is still shown on the
    // maps.
    if (!MarkEnemiesWithTargetLock || !hull || !BrinkoObjectManager::Instance)
        return;
    const Ref<ParticleEmitter> effect = BrinkoObjectManager::Instance->GetVFX(E_POOL_VFX::RADAR_LOCKED_ON);
    if (!effect)
        return;
    // The hull as parent is what IsOnHull later looks for. Parent, colour and transform are set
    // before the effect is activated and played, so it does not start with its previous pose or
    // colour.
    effect->Self().SetParent(&hull->Self(), Keep::LocalPose);
    effect->StartColor = color;
    ResetTransform(effect->Self(), true);
    effect->Self().SetActive(true);
    effect->Play();
    // Without this entry neither the next scan nor OnDestroy could return the effect to its pool.
    LockOns.emplace_back(&unit, effect);
}

void RadarController::ShowCircle(bool shown) {
    if (!Minimap || !BigMap)
        return;
    BigMap->SetShowType(shown ? E_MAP_SHOW_TYPE::ALWAYS : E_MAP_SHOW_TYPE::NEVER, !shown);
    Minimap->ShowWhenEnabled = shown;
    if (!shown)
        Minimap->RemoveFromMinimap();
}

void RadarController::ClearMarks() {
    // A marker may be gone before the radar clears its list, so empty references are skipped.
    for (const Ref<UpdateMapPosition>& marker : MarkedObjects)
        if (marker)
            Destroy(*marker);
    MarkedObjects.clear();
}

void RadarController::StopScan() {
    // The field is emptied before the event is removed, so a repeated call finds nothing to do.
    if (const TimedAction scan = std::exchange(MarkNearbyEnemiesEvent, nullptr))
        RemovePauseableEvent(scan);
}

void RadarController::OnDestroy() {
    // The timer goes first, as it would otherwise call into a destroyed radar.
    StopScan();
    if (BigMap)
        Destroy(*BigMap);
    if (Minimap) {
        Minimap->ShowWhenEnabled = false;
        Minimap->RemoveFromMinimap();
        Destroy(*Minimap);
    }
    ClearMarks();
    // Effects are pooled, so those still on their hull are handed back rather than destroyed like
    // the markers.
    for (const auto& [unit, effect] : LockOns)
        if (IsOnHull(unit.Get(), effect.Get()))
            Stash(effect.Get());
    LockOns.clear();
}

} // namespace skerrow
