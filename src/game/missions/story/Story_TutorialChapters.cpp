/*
 * Runs early story chapters that teach upgrading, equipping and looting, each guided by a waypoint
 * and ended by an event from the game. Initialize does what must be ready from the start, while
 * InitializeStory places the waypoint and, where needed, starts listening. A missing cove, shop or
 * boat costs the player only the waypoint, because the events that finish a chapter do not depend
 * on it. CompleteMission does nothing once the mission has ended, so timers and events may both
 * call it.
 */
#include "game/missions/story/Story_TutorialChapters.h"

#include "engine/scene/Reflect.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/hud/tutorial/UIToolTipBasic.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/MissionManager.h"
#include "game/screens/story/UIDabloonDragDropArea.h"
#include "game/ship/Ship.h"
#include "game/world/PiratesCove.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/Waypoint.h"
#include "game/world/triggers/Notifiers.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {

namespace {

constexpr float RepairReminderDelay = 7;
constexpr float EquippedCheckDelay = 3;
constexpr float NotificationSeconds = 5;
constexpr std::string_view TutorialRepairId = "ShipRepair_Tutorial";

} // namespace

REFLECT(Story_DabloonUpgrade, StoryMission_DelayedStart);
REFLECT(Story_EquipTutorialItems, StoryMission_DelayedStart, FIELDS(Items));
REFLECT(Story_FindTutorialGoldBoat, StoryMission_DelayedStart);

// Upgrade an item with dabloons.

void Story_DabloonUpgrade::Initialize() {
    StoryMission_DelayedStart::Initialize();
    // Hooked in Initialize, so an upgrade counts even before the waypoint is placed. A lambda
    // cannot be named again for removal, which is why CompleteMission uses RemoveAll for this
    // owner.
    UIDabloonDragDropArea::OnItemUpgraded.Add(this, [this] { CompleteMission(); });
}

void Story_DabloonUpgrade::InitializeStory() {
    if (const Ref<PiratesCove> cove = PiratesCove::GetPirateCoveByLocale(E_WORLD_LOCALE::HUMAN))
        MyWaypoint = Waypoint::GetWaypoint(&cove->Self(), true, SpriteColor);
}

void Story_DabloonUpgrade::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    RemoveWaypoint();
    UIDabloonDragDropArea::OnItemUpgraded.RemoveAll(this);
    const Ref<Ship> ship = GameManager::GetPlayer();
    // The repair item is looked for at the moment of completion, and the reminder follows 7
    // seconds later. A dead or missing ship gets no reminder.
    if (ship && !ship->IsDead() && !ship->IsItemEquipped(TutorialRepairId))
        InvokePauseable(
            this,
            [] {
                UINotificationWindow::OpenWindow("Captain! We should go to that shop to equip your new repair item!",
                                                 {});
            },
            RepairReminderDelay);
}

void Story_DabloonUpgrade::RemoveWaypoint() {
    SendHome(MyWaypoint);
}

// Equip the new items.

bool Story_EquipTutorialItems::AnyItemsEquipped() const {
    // One match is enough: with three items listed and one fitted, this is true. It is false for
    // an empty list or when there is no player ship.
    const Ref<Ship> ship = GameManager::GetPlayer();
    return ship && std::ranges::any_of(
                       Items, [&](const Ref<ShipItem>& item) { return item && ship->IsItemEquipped(item->ID); });
}

// Returns true exactly when it has opened the inventory tip itself.
bool Story_EquipTutorialItems::ShowMenu() const {
    if (AnyItemsEquipped())
        return false;
    UIToolTipBasic::OpenWindow("Tap_Inventory", 0);
    return true;
}

// A player who has already equipped something is spared the trip: the closing step runs after 3
// seconds, with no waypoint and no shop listener. Otherwise that step waits for the shop menu to
// close.
void Story_EquipTutorialItems::InitializeStory() {
    if (AnyItemsEquipped()) {
        InvokePauseable(this, &Story_EquipTutorialItems::OnShopMenuClosed, EquippedCheckDelay);
        return;
    }
    GoToShop();
    if (MissionManager::Instance)
        MissionManager::Instance->OnShopMenuClosed.Add(this, &Story_EquipTutorialItems::OnShopMenuClosed);
}

void Story_EquipTutorialItems::GoToShop() {
    RemoveWaypoint();
    const Ref<IslandTrigger> start =
        ChunkManager::Current ? ChunkManager::Current->GetStartIslandTrigger(E_WORLD_LOCALE::HUMAN) : nullptr;
    // The shop is looked up from the human start island, so the choice does not depend on where
    // the ship happens to be. The player's position serves only when that island is not found.
    const Vec3 from = start ? start->Self().Position() : GameManager::GetPlayerPosition();
    if (const Ref<SceneObject> shop = BrinkoStatics::FindShopByLocale(E_WORLD_LOCALE::HUMAN, from))
        Point = Waypoint::GetWaypoint(shop.Get(), true, SpriteColor);
}

// Reached from the shop menu or directly from the timer in InitializeStory. The listener goes
// first, so closing the shop again does not repeat the message or start another countdown.
void Story_EquipTutorialItems::OnShopMenuClosed() {
    if (MissionManager::Instance)
        MissionManager::Instance->OnShopMenuClosed.Remove(this, &Story_EquipTutorialItems::OnShopMenuClosed);
    UINotificationWindow::OpenWindow(
        AnyItemsEquipped()
            ? "Aye Captain, now we're ready for a fight. Lets see if we can find some more of them treasure boats!"
            : "Hey! Ye forgot to equip yer new weapons Capn.",
        NotificationSeconds, {});
    // The chapter ends 120 seconds later whether or not anything was equipped; only the message
    // differs. The waypoint does not wait for that and goes at once.
    InvokePauseable(this, [this] { CompleteMission(); }, SecondsUntilDone);
    RemoveWaypoint();
}

void Story_EquipTutorialItems::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    RemoveWaypoint();
}

void Story_EquipTutorialItems::RemoveWaypoint() {
    SendHome(Point);
}

// Find the gold boat.

Ref<BrinkoLootEntity> Story_FindTutorialGoldBoat::FindTutorialGoldBoat() const {
    // A boat without health counts as no boat, so callers get either one still afloat or null.
    // Inactive boats are found too.
    const Ref<IslandTrigger> slot =
        ChunkManager::Current
            ? ChunkManager::Current->GetIslandTrigger(E_WORLD_LOCALE::NONE, E_ISLAND_MODIFIER::DABLOON_ISLAND)
            : nullptr;
    if (!slot) {
        Log::Error("{}.FindTutorialGoldBoat dabloon chunk doesn't exist!", ClassName());
        return nullptr;
    }
    const Ref<BrinkoLootEntity> boat = slot->Self().GetInChildren<BrinkoLootEntity>(Inactive::Include);
    if (!boat || boat->Health() <= 0) {
        Log::Error("{}.FindTutorialGoldBoat no gold boat in dabloon chunk!", ClassName());
        return nullptr;
    }
    return boat;
}

void Story_FindTutorialGoldBoat::Initialize() {
    StoryMission_DelayedStart::Initialize();
    GoldBoat = FindTutorialGoldBoat();
    // Catching sight of the boat starts the story early. Once the timer has run out there is
    // nothing to hasten, so no watcher is added.
    if (!HasTimerExpired && GoldBoat)
        NotifyOnScreen(&GoldBoat->Self(),
                       {this,
                        [this] {
                            // Checked again because the timer may have run out, or the chapter
                            // ended, between adding the watcher and the sighting.
                            if (!HasEnded() && !HasTimerExpired)
                                OnTimerExpired();
                        }},
                       0);
}

void Story_FindTutorialGoldBoat::InitializeStory() {
    // Hooked before the boat is looked for, so a chest still completes the chapter when no boat is
    // found and the method returns early.
    if (MissionManager::Instance)
        MissionManager::Instance->OnCollected.Add(this, &Story_FindTutorialGoldBoat::OnCollected);
    RemoveWaypoint();
    // Initialize may have found no boat, so the search gets a second try.
    if (!GoldBoat)
        GoldBoat = FindTutorialGoldBoat();
    if (!GoldBoat)
        return;
    // The watcher served only to start the story early, and the story has now begun.
    if (const Ref<BrinkoNotifyIsOnScreen> watcher = GoldBoat->Self().Get<BrinkoNotifyIsOnScreen>())
        Destroy(*watcher);
    Point = Waypoint::GetWaypoint(&GoldBoat->Self(), true, SpriteColor);
}

// Only the kind of loot is compared, so the chest need not come from GoldBoat.
void Story_FindTutorialGoldBoat::OnCollected(E_MISSION_COLLECT_TYPE type, int /*amount*/) {
    if (type == E_MISSION_COLLECT_TYPE::CHEST)
        CompleteMission();
}

void Story_FindTutorialGoldBoat::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    RemoveWaypoint();
    if (MissionManager::Instance)
        MissionManager::Instance->OnCollected.RemoveAll(this);
}

void Story_FindTutorialGoldBoat::RemoveWaypoint() {
    SendHome(Point);
}

} // namespace skerrow
