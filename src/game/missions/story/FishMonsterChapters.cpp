#include "game/missions/story/FishMonsterChapters.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/statics/Constants.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionManager.h"
#include "game/missions/zones/MissionKillZone.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/barges/Barge.h"
#include "game/ship/DamageCondition.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipLookupTable.h"
#include "game/weapons/effects/Wakes.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {
namespace {

/// The model keeps the hull and drops the rest of the menu model's dressing.
constexpr int KeptMeshChildren = 1;
/// The ship's effects anchor, whose smoke and fire show on the model.
constexpr int CopiedShipChild = 2;
constexpr int ShownDamageStages = 2;
constexpr float ModelMass = 100;
constexpr float ModelDragFactor = 5;

} // namespace

REFLECT(Story_KillFishMonsters, Story_KillAllInMissionZone, FIELDS(FallbackShipPrefab));
REFLECT(Story_FishMonsterShipDelivery, StoryMission, FIELDS(BargePrefab, FallbackShipPrefab));

// The ship's model.

Ref<CapsuleCollider> StoryShipModel::GetShipDamageCollider(const SceneObject& ship) {
    // Triggers are passed over so that a sensor volume is never taken for the hull. Callers must
    // expect null when no solid capsule exists.
    for (const Ref<CapsuleCollider>& capsule : ship.GetAllInChildren<CapsuleCollider>(Inactive::Include))
        if (!capsule->IsTrigger)
            return capsule;
    return nullptr;
}

void StoryShipModel::FitOut(SceneObject& model, const SceneObject& ship) {
    if (ship.ChildCount() > CopiedShipChild) {
        const SceneObject& effects = ship.Child(CopiedShipChild);
        SpawnCopy(effects, &model).SetLocalPosition(effects.LocalPosition());
    }
    if (const Ref<CapsuleCollider> hull = GetShipDamageCollider(ship)) {
        // Only the capsule's local position is carried over; rotation and scale are reset. The
        // copy also gives SpawnBarge a solid capsule to find when it searches the finished model.
        SceneObject& copy = SpawnCopy(hull->Self(), &model);
        copy.SetLocalRotation(Quat());
        copy.SetLocalScale(Vec3(1));
        copy.SetLocalPosition(hull->Self().LocalPosition());
    }
    if (const DamageCondition* condition = ship.GetInChildren<DamageCondition>(Inactive::Include))
        condition->TransferConditionsTo(model, ShownDamageStages);
}

SceneObject& StoryShipModel::SpawnPlayerShip(SceneObject& parent, const Ship& ship) {
    const Ref<SceneObject> mesh = Ship::GetShipMesh(&ship);
    SceneObject& model = mesh ? SpawnCopy(*mesh, &parent) : SceneObject::Create(ship.ShipName, &parent);
    model.SetActive(true);
    // Children go from the last to the first, so the one at index 0 stays: of four, 3, 2 and 1 are
    // removed. The removal must be immediate, because the loop waits for ChildCount to fall.
    while (model.ChildCount() > KeptMeshChildren)
        DestroyNow(model.Child(model.ChildCount() - 1));
    // Comes after the trimming, which would otherwise remove the copies added here.
    FitOut(model, ship.Self());
    return model;
}

SceneObject& StoryShipModel::SpawnFallbackShip(SceneObject& parent, const BrinkoAIEntity& fallbackShipPrefab) {
    const SceneObject& prefab = fallbackShipPrefab.Self();
    SceneObject& model =
        prefab.ChildCount() > 0 ? SpawnCopy(prefab.Child(0), &parent) : SceneObject::Create(prefab.Name, &parent);
    model.SetActive(true);
    // The whole prefab is the source, because the effects child at index 2 lies outside the copied
    // child 0.
    FitOut(model, prefab);
    return model;
}

SceneObject* StoryShipModel::SpawnTargetShip(SceneObject& parent, const BrinkoAIEntity* fallbackShipPrefab) {
    if (const Ref<Ship> unowned = ShipLookupTable::FindFirstUnownedShip())
        return &SpawnPlayerShip(parent, *unowned);
    return fallbackShipPrefab ? &SpawnFallbackShip(parent, *fallbackShipPrefab) : nullptr;
}

// The fish monsters.

SceneObject* Story_KillFishMonsters::SpawnTargetShip(SceneObject& parent) const {
    SceneObject* model = StoryShipModel::SpawnTargetShip(parent, FallbackShipPrefab.Get());
    // Only the model at the island gets a body here; the delivery chapter calls StoryShipModel
    // directly and puts the plain model on its barge.
    if (model)
        AddRigidbodyToShip(*model);
    return model;
}

void Story_KillFishMonsters::AddRigidbodyToShip(SceneObject& model) {
    Body& body = model.GetOrAdd<Body>();
    body.UseGravity = false;
    body.Frozen = FrozenAxes::Afloat();
    body.Mass = ModelMass;
    body.Drag = ModelDragFactor * BrinkoStatics::FRICTION_GROUND;
    body.AngularDrag = ModelDragFactor * BrinkoStatics::FRICTION_AIR;
}

SceneObject& Story_KillFishMonsters::GetMissionZoneFinalTarget() {
    // With no island or no model the base class picks the target, and SpawnedShip stays unset, so
    // OnStoryMenuClosed has nothing to hide.
    const Ref<IslandTrigger> slot = GetIslandTrigger();
    if (!slot)
        return Story_KillAllInMissionZone::GetMissionZoneFinalTarget();
    SceneObject& parent = slot->Self().ChildCount() > 0 ? slot->Self().Child(0) : slot->Self();
    SceneObject* model = SpawnTargetShip(parent);
    if (!model)
        return Story_KillAllInMissionZone::GetMissionZoneFinalTarget();
    SpawnedShip = model;
    return *model;
}

void Story_KillFishMonsters::DelayedCompleteMission() {
    if (HasEnded() || !MissionManager::Instance)
        return;
    // Subscribed before the menu opens, so that its closing cannot be missed.
    MissionManager::Instance->OnStoryMenuClosed.Add(this, &Story_KillFishMonsters::OnStoryMenuClosed);
    if (InGameHUD::Instance)
        InGameHUD::Instance->OpenStoryMenu(E_BACKGROUND_TYPE::SKULL);
}

void Story_KillFishMonsters::OnStoryMenuClosed() {
    // Unsubscribed first, or the closing of a later story menu would run this ending again.
    if (MissionManager::Instance)
        MissionManager::Instance->OnStoryMenuClosed.Remove(this, &Story_KillFishMonsters::OnStoryMenuClosed);
    if (const Ref<IslandTrigger> slot = GetIslandTrigger())
        if (MissionKillZone_Advanced* zone = slot->Self().GetInChildren<MissionKillZone_Advanced>(Inactive::Include))
            zone->Destroy();
    if (SpawnedShip)
        SpawnedShip->SetActive(false);
    CompleteMission();
}

std::string Story_KillFishMonsters::GetDescription() const {
    return HasKillList && !Enemies.empty() ? GetRandomHint() : MissionComplete;
}

// The delivery.

void Story_FishMonsterShipDelivery::Initialize() {
    StoryMission::Initialize();
    InitializeStory();
}

void Story_FishMonsterShipDelivery::SetData(const SavedMissionData& data) {
    StoryMission::SetData(data);
    InitializeStory();
}

void Story_FishMonsterShipDelivery::InitializeStory() {
    // Taking the handler off before adding it keeps a single subscription, although Initialize and
    // SetData both lead here.
    MissionManager::OnShopMenuOpened.Remove(this, &Story_FishMonsterShipDelivery::OnShopMenuOpened);
    MissionManager::OnShopMenuOpened.Add(this, &Story_FishMonsterShipDelivery::OnShopMenuOpened);
    // Set up once, however often the chapter is initialised.
    if (!SpawnedBarge)
        SpawnBarge();
}

void Story_FishMonsterShipDelivery::SpawnBarge() {
    if (!BargePrefab) {
        Log::Error("{}.SpawnBarge: {} is NULL!", ClassName(), "BargePrefab");
        return;
    }
    SpawnedBarge = Barge::AddBarge(*BargePrefab, true);
    if (!SpawnedBarge)
        return;
    if (WakeController* wake = SpawnedBarge->Self().GetInChildren<WakeController>(Inactive::Include))
        Destroy(wake);
    SceneObject* model = StoryShipModel::SpawnTargetShip(SpawnedBarge->GetSpawnMeshParent(), FallbackShipPrefab.Get());
    if (model)
        if (const Ref<CapsuleCollider> hull = StoryShipModel::GetShipDamageCollider(*model))
            SpawnedBarge->AdjustCollider(*hull);
    SpawnedBarge->SetBargeMass(TowedMass);
    if (!ShipToGive())
        SpawnedBarge->AdjustBargeAnchor();
}

Ref<Ship> Story_FishMonsterShipDelivery::ShipToGive() {
    // Asked afresh each time and not remembered, so the gift is the first ship unowned at the
    // moment the shop opens.
    return ShipLookupTable::FindFirstUnownedShip();
}

void Story_FishMonsterShipDelivery::OnShopMenuOpened() {
    if (HasEnded())
        return;
    // Unsubscribed before the gift, so another shop menu cannot give a second ship.
    MissionManager::OnShopMenuOpened.Remove(this, &Story_FishMonsterShipDelivery::OnShopMenuOpened);
    // With every ship owned nothing is given, and the chapter still completes.
    if (const Ref<Ship> ship = ShipToGive())
        PlayerProfile::LoadedProfile->GiveShip(ship.Get());
    Barge::RemoveBarge(SpawnedBarge.Get());
    SpawnedBarge = nullptr;
    CompleteMission();
}

std::string Story_FishMonsterShipDelivery::GetDescription() const {
    if (const Ref<Ship> ship = ShipToGive())
        return "You will get the " + ship->ShipName + " Ship!\nDeliver it to the nearest Shop.";
    return "Deliver towed Ship to the nearest Shop";
}

std::string Story_FishMonsterShipDelivery::GetDescriptionForCaptainsLog() const {
    return GetDescription();
}

} // namespace skerrow
