/*
 * Steers the map camera and keeps the minimap's list of islands current. The player's spawn
 * gathers islands at once, hands the map screen's textures to the two camera adapters and starts a
 * repeating gather. Each gather searches around the activation trigger and passes the shared list
 * on to the map screen.
 */
#include "game/world/map/BrinkoMapManager.h"

#include "engine/base/Memory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/mainmenu/AdjustCameraRenderTexture.h"
#include "game/world/chunks/Island.h"
#include "game/world/map/UIMapManager.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {
namespace {

/// Above the map manager, and so above the ship.
constexpr Vec3 CameraHome{0, 5, 0};
// A height in the world, while CameraHome is an offset from the parent.
constexpr float CameraHeight = 5;
constexpr float GatherPeriod = 1;

} // namespace

REFLECT(BrinkoMapManager, Component,
        FIELDS(MapCamera, AdjustCameraFogOfWarRenderer, AdjustCamera3dWorldRenderer, DefeatedTowerTemplate),
        OPERATIONS(GatherIslands));

void BrinkoMapManager::OnCreate() {
    GameManager::OnPlayerSpawned.Add(this, &BrinkoMapManager::OnPlayerSpawned);
    GameManager::OnPlayerKilled.Add(this, &BrinkoMapManager::OnPlayerKilled);
}

void BrinkoMapManager::OnFirstFrame() {
    if (MapCamera)
        MapCamera->Self().SetActive(false);
}

void BrinkoMapManager::SetCameraActive(bool state) {
    if (!MapCamera)
        return;
    MapCamera->Self().SetActive(state);
    // Only switching on raises the event; switching off sends the camera home instead.
    if (state) {
        OnMapToggled.Raise();
        return;
    }
    // A local position, so the camera follows its parent again after SetCameraPosition has moved
    // it in world space.
    MapCamera->Self().SetLocalPosition(CameraHome);
    // The cameras' pictures were let go of as they went off: some 15 MB at 1280 by 720, which the allocator would
    // otherwise keep for itself.
    Memory::GiveBackFreeRoom();
}

void BrinkoMapManager::SetCameraPosition(Vec3 position) {
    if (!MapCamera)
        return;
    // Switches the camera on directly, without raising OnMapToggled as SetCameraActive does.
    MapCamera->Self().SetActive(true);
    MapCamera->Self().SetPosition({position.x, CameraHeight, position.z});
}

void BrinkoMapManager::SpawnMapTemplate(Vec3 spawnPosition) {
    if (DefeatedTowerTemplate)
        SpawnCopy(*DefeatedTowerTemplate, spawnPosition, Quat());
}

void BrinkoMapManager::GatherIslands() {
    const EntityActivationTrigger* trigger = GameManager::ACTIVATION_TRIGGER;
    if (!trigger)
        return;
    const Found<Collider*> hits = Physics::OverlapSphere(trigger->Self().Position(), ISLAND_GATHER_RADIUS,
                                                         ISLAND_TRIGGER_LAYER_MASK, MAX_GATHERED_ISLANDS);
    // With no hits the last list stays as it was, so the minimap keeps the islands it had.
    if (hits.empty())
        return;
    // Emptied and refilled in place because the list is shared. A new list here would leave other
    // holders with the old one until they were given it.
    Islands->clear();
    // The island sits on the first child of its trigger's object, so a trigger without children is
    // passed over before Child(0) is asked for.
    for (const Collider* hit : hits)
        if (hit->IsTrigger && hit->Self().ChildCount() > 0)
            if (const Ref<Island> island = hit->Self().Child(0).Get<Island>())
                Islands->push_back(island);
    if (UIMapManager::Instance)
        UIMapManager::Instance->SetMinimapObjects(Islands);
}

void BrinkoMapManager::OnPlayerSpawned() {
    // The repeating event leaves a gap before its first gather, which this call fills.
    GatherIslands();
    if (UIMapManager::Instance) {
        if (AdjustCameraFogOfWarRenderer)
            AdjustCameraFogOfWarRenderer->DisplayTexture = UIMapManager::Instance->FogOfWarTexture;
        if (AdjustCamera3dWorldRenderer)
            AdjustCamera3dWorldRenderer->DisplayTexture = UIMapManager::Instance->World3dTexture;
    }
    // Switched on only after the textures above have been handed over.
    for (AdjustCameraRenderTexture* adapter : {AdjustCameraFogOfWarRenderer.Get(), AdjustCamera3dWorldRenderer.Get()})
        if (adapter)
            adapter->SetEnabled(true);
    // A later spawn finds the event still set and doesn't start a second one.
    if (!TickEvent)
        TickEvent = InvokePauseable(this, &BrinkoMapManager::GatherIslands, GatherPeriod, true);
}

// The event is static, so its listeners don't go with this object. All of them are dropped here,
// and must be added again for the next ship.
void BrinkoMapManager::OnPlayerKilled() {
    OnMapToggled.Clear();
}

} // namespace skerrow
