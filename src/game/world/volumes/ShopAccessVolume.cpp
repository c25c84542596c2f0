/*
 * Runs a shop at sea: it finds free spawn points near it, marks it on the maps, tells the game
 * when the player is in range and keeps the shop page in step with the stock. OnCreate subscribes
 * to map and spawn events, and after a short wait Open adds the Interaction whose callbacks drive
 * the rest. StandardItemsNames and SpecialItemNames are the state shared between the inventory
 * data and the menu.
 */
#include "game/world/volumes/ShopAccessVolume.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Panel.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/screens/inventory/InventoryType.h"
#include "game/screens/shop/ShopInventoryData.h"
#include "game/screens/shop/UIBuyItemsMenu.h"
#include "game/world/Interaction.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/UIMapManager.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {
namespace {

constexpr float SecondsUntilOpen = 1;

// One overlap is enough to refuse the point. Triggers are ignored, so volumes such as this shop's
// own do not count as obstacles.
bool HasRoom(Vec3 point, float radius) {
    return Physics::OverlapSphere(point, radius, ENEMY_LAYER_MASK | STATIC_OBSTACLE_LAYER_MASK, 1, Triggers::Ignore)
        .empty();
}

} // namespace

REFLECT(ShopSpawnVolume, Component, FIELDS(RadiusIncreaseAmount, ShopCenter));
REFLECT(ShopAccessVolume, Component,
        FIELDS(Locale, UnlockPrice, ShopTransform, SpriteName, TargetCircle, ShopInventory, GenericTriggerVolume,
               MissionHutTemplate, SpawnOffset));

// The player's own position is tried first; without a ship the search spreads around ShopCenter.
// If all tries fail, the base is returned even though it may be occupied, so callers always get a
// position.
Vec3 ShopSpawnVolume::FindEmptyPointInBounds(float radius) const {
    const bool hasShip = GameManager::GetPlayer();
    const Vec3 base = hasShip ? GameManager::GetPlayerPosition() : ShopCenter->Position();
    if (hasShip && HasRoom(base, radius))
        return base;
    for (int tries = 0; tries <= MAX_NUM_TRIES; ++tries) {
        // The reach grows with each try: a radius of 4 and an increase of 2 give 4, 6, 8 and so
        // on. The room asked for stays at 4.
        const Vec3 candidate = base + Flat(Random.InsideSphere() * (radius + tries * RadiusIncreaseAmount));
        if (HasRoom(candidate, radius))
            return candidate;
    }
    Log::Error("Couldn't find empty position, returning default SpawnPoint position");
    return base;
}

void ShopAccessVolume::OnCreate() {
    SpawnVolume = Self().Get<ShopSpawnVolume>();
    BrinkoMapManager::OnMapToggled.Add(this, &ShopAccessVolume::Discover);
    GameManager::OnPlayerSpawned.Add(this, &ShopAccessVolume::OnPlayerSpawned);
}

void ShopAccessVolume::OnFirstFrame() {
    StartRoutine(Open());
}

// Until the wait is over there is no Interaction, so the shop does not react to the player. The
// slot's first child must exist by then, as the interaction follows it.
Routine ShopAccessVolume::Open() {
    co_await Seconds(SecondsUntilOpen);
    if (MissionHutTemplate)
        PlaceStoryHut();
    InteractionComp = Self().Add<Interaction>();
    InteractionComp->FollowTransform = Self().Child(0);
    InteractionComp->TargetCircle = TargetCircle;
    InteractionComp->OnPlayerEnteredTrigger = {this, &ShopAccessVolume::OnPlayerEnteredTrigger};
    InteractionComp->OnPlayerExitedTrigger = {this, &ShopAccessVolume::OnPlayerExitedTrigger};
    InteractionComp->OnInteract = {this, &ShopAccessVolume::OnInteract};
}

void ShopAccessVolume::PlaceStoryHut() {
    // Without a start island the shop still opens, only its story giver has nowhere to stand.
    const Ref<IslandTrigger> home =
        ChunkManager::Current ? ChunkManager::Current->GetStartIslandTrigger(Locale) : nullptr;
    if (!home)
        return Log::Error("ShopAccessVolume: no start island for the story hut of {}", EnumName(Locale));
    const Vec3 start = home->Self().Position();
    const SceneObject& hut = SpawnCopy(*MissionHutTemplate, Flat(start + SpawnOffset), FromEuler(0, 0, 0));
    // The giver learns its locale from this shop; a hut without a giver is still placed.
    if (const Ref<StoryMissionGiver> giver = TryGetComponentInChildren<StoryMissionGiver>(hut))
        giver->Locale = Locale;
}

void ShopAccessVolume::OnPlayerSpawned() {
    if (!GenericTriggerVolume)
        return;
    GenericTriggerVolume->Name += "_" + EnumName(Locale);
    // Without a parent the volume no longer moves with the shop or goes away with it.
    GenericTriggerVolume->SetParent(nullptr);
}

Vec3 ShopAccessVolume::MapPosition() const {
    return ShopTransform->Position();
}

void ShopAccessVolume::OnUpdate() {
    // Sent again on each update, under the instance id that the large map also uses.
    UIMapManager::AddSpriteToMinimap(Self().InstanceId(), SpriteName, MapPosition(), BrinkoMapManager::SHOP_ICON_SIZE);
}

void ShopAccessVolume::Discover() {
    if (Discovered)
        UIMapManager::AddSpriteToMap(Self().InstanceId(), SpriteName, MapPosition(), BrinkoMapManager::SHOP_ICON_SIZE);
}

void ShopAccessVolume::OnPlayerEnteredTrigger() {
    MissionManager::OnShopReached.Raise(*this);
    // Set before OnShopInRange is raised, so its listeners can already read the current shop.
    // OnShopReached comes earlier and carries the shop itself.
    GameManager::Instance()->CurrentShop = this;
    InGameHUD::OnShopInRange.Raise(true);
    TryRefreshShopInventory();
}

void ShopAccessVolume::OnPlayerExitedTrigger() {
    // The reverse order of entering: listeners can still read CurrentShop while they hear that it
    // is out of range.
    InGameHUD::OnShopInRange.Raise(false);
    GameManager::Instance()->CurrentShop = nullptr;
}

void ShopAccessVolume::OnInteract() {
    MissionManager::OnShopMenuOpened.Raise();
    InGameHUD::Instance->OpenServicesMenu();
}

void ShopAccessVolume::RefreshInventory(bool force) {
    ShopInventory->GenerateShopInventory(force, StandardItemsNames, SpecialItemNames);
    // Follows the generation, because the page is built from the same two name lists.
    UpdateShopItemsUI();
}

void ShopAccessVolume::UpdateShopItemsUI() {
    // Without a shop page there is nothing to redraw; the lists keep their contents for later.
    if (const Panel* page = InGameHUD::Instance->Panel_ShopMenu)
        page->Self().Require<UIBuyItemsMenu>().GenerateShopItems(StandardItemsNames, SpecialItemNames);
}

void ShopAccessVolume::RemoveSpecialItem(const std::string& itemID) {
    // Looked up before the removal, since the item's place cannot be found afterwards. An unknown
    // item changes nothing.
    const int index = IndexOf(SpecialItemNames, itemID);
    if (index < 0)
        return;
    SpecialItemNames = ShopInventory->RemoveSpecialItem(itemID);
    UpdateShopItemsUI();
    InGameHUD::Instance->OpenBuyItemsMenu();
    // Special items are numbered after the standard ones, and the selection moves to the item
    // before the removed one. With 3 standard items and index 1, the removed item was number 4
    // counting from 0, and 3 + 1 - 1 selects number 3.
    InGameHUD::Instance->OpenInventoryMenu(CountOf(StandardItemsNames) + index - 1, E_INVENTORY_TYPE::BUY);
}

} // namespace skerrow
