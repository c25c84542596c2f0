/*
 * Runs a pick-up point that goes off once. Setup arms a screen notifier that later turns the point
 * to the ship's heading, the first frame clears pickups around it, and the player's touch switches
 * it off before the missions and then the listeners are told.
 */
#include "game/progression/barges/BargeTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "game/ai/camps/CampZones.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/MissionManager.h"
#include "game/ship/Ship.h"
#include "game/world/triggers/Notifiers.h"

namespace skerrow {

namespace {

constexpr float PickupClearance = 10;

} // namespace

REFLECT(BargeTrigger, Component, FIELDS(TriggerComp));

void BargeTrigger::Setup() {
    auto& notifier = Self().Add<BrinkoNotifyIsOnScreen>();
    notifier.Position = Self().Position();
    // Negative, so that the notice comes while the point is still a screen's width outside the
    // view.
    notifier.Offset = -Screen::Size().x;
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        notifier.ScreenCamera = camera->CameraComp;
    notifier.OnVisible = Callback<>(this, &BargeTrigger::FaceShip);
}

void BargeTrigger::FaceShip() {
    if (const Ship* ship = GameManager::GetPlayer())
        Self().SetRotation(FromEuler(0, ship->Self().Euler().y, 0));
    // Detached after the turn, so the camp turns with the point once and then stays put. A camp on
    // this very object is left alone, as detaching it would detach the point itself.
    if (CampZone* camp = Self().GetInChildren<AIEntityCampZone>(Inactive::Include); camp && &camp->Self() != &Self())
        camp->Self().SetParent(nullptr, Keep::WorldPose);
}

void BargeTrigger::AddBargeMesh(const SceneObject& mesh) {
    SceneObject& holder = TriggerComp ? TriggerComp->Self() : Self();
    // The old children go before the copy is added, or the loop would take the copy as well.
    for (SceneObject* child : holder.Children())
        Destroy(*child);
    SpawnCopy(mesh, &holder);
}

void BargeTrigger::OnFirstFrame() {
    if (!TriggerComp)
        return;
    SceneObject& holder = TriggerComp->Self();
    // Switched off during the sweep, so that the overlap does not find what the holder itself
    // carries.
    holder.SetActive(false);
    ClearPickups();
    holder.SetActive(true);
}

void BargeTrigger::ClearPickups() const {
    for (const Collider* collider : Physics::OverlapSphere(Self().Position(), PickupClearance, COLLECTABLE_LAYER_MASK))
        Destroy(collider->Self());
}

void BargeTrigger::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger || !ColliderIsPlayer(other) || !TriggerComp || !TriggerComp->IsEnabled())
        return;
    // Spent before anyone is told, so a listener that causes another touch finds the trigger
    // disabled.
    TriggerComp->SetEnabled(false);
    TriggerComp->Self().SetActive(false);
    MissionManager::OnCollectedWorld.Raise(Self().InstanceId());
    OnPlayerEnteredTriggerEvent.Raise();
    OnPlayerEnteredTriggerEvent.Clear();
}

} // namespace skerrow
