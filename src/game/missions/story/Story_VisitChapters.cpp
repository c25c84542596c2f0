/*
 * Runs story chapters that call for a visit: to a hut, a cove, a tower or a portal. Once a
 * chapter's delay or start message is over, it takes a waypoint and hooks the event that will
 * finish it, often with CompleteMission itself as the handler. Setup can run more than once, so
 * handlers are removed before they are added and the old waypoint is given back before a new one
 * is taken. CompleteMission ignores calls after the end, then releases the waypoint and the hooks.
 */
#include "game/missions/story/Story_VisitChapters.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/barges/Barge.h"
#include "game/screens/story/UIStoryTowerMenus.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/world/PiratesCove.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/interactables/Interactables.h"
#include "game/world/map/Waypoint.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/TeleportVolume.h"

namespace skerrow {

namespace {

// The caller's reference is already null while OnDestinationReached runs, so calling this twice,
// or with no waypoint, does nothing more.
void Forget(Ref<Waypoint>& waypoint) {
    // Forgotten as soon as it goes home: the pool may hand it to another mission.
    if (const Ref<Waypoint> point = std::exchange(waypoint, nullptr))
        point->OnDestinationReached();
}

Ref<Interactable_WizardTower> FindWizardTower() {
    return ChunkManager::Current
               ? ChunkManager::Current->Self().GetInChildren<Interactable_WizardTower>(Inactive::Include)
               : nullptr;
}

// Null without a chunk manager, so callers need only one test.
Ref<IslandTrigger> FindSlot(E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) {
    return ChunkManager::Current ? ChunkManager::Current->GetIslandTrigger(locale, modifier) : nullptr;
}

} // namespace

REFLECT(Story_FindHumanSkullHut, StoryMission_DelayedStart);
REFLECT(Story_SummonedByPiratesCove, StoryMission_DelayedStart);
REFLECT(Story_DeliverCrystalBall, StoryMission_DelayedStart,
        FIELDS(BargePrefab, BargeVisualPrefab, MenuToSpawn, RewardCurrency));
REFLECT(Story_UsePortal, StoryMission_DelayedStart,
        FIELDS(FirstPortalLocale, SecondPortalLocale, FirstPortalIslandModifier, SecondPortalIslandModifier));

// The skull hut.

void Story_FindHumanSkullHut::InitializeStoryTimerExpired() {
    // InitializeStory is empty for this chapter, so closing a story menu counts only from this
    // point on.
    if (MissionManager::Instance) {
        MissionManager::Instance->OnStoryMenuClosed.Remove(this, &Story_FindHumanSkullHut::CompleteMission);
        MissionManager::Instance->OnStoryMenuClosed.Add(this, &Story_FindHumanSkullHut::CompleteMission);
    }
    Forget(Point);
    // If the giver is not found there is no waypoint, but the listener above can still complete
    // the chapter.
    if (const Ref<StoryMissionGiver> giver = BrinkoStatics::FindStoryMissionGiver(HutID))
        Point = Waypoint::GetWaypoint(&giver->Self(), true, SpriteColor);
}

void Story_FindHumanSkullHut::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    if (MissionManager::Instance)
        MissionManager::Instance->OnStoryMenuClosed.Remove(this, &Story_FindHumanSkullHut::CompleteMission);
    Forget(Point);
}

// The cove's summons.

void Story_SummonedByPiratesCove::InitializeStory() {
    const Vec3 ship = GameManager::GetPlayerPosition();
    Ref<PiratesCove> nearest;
    // A plain search for the smallest distance. The comparison is strict, so the first of two
    // equally near coves wins: with distances 30, 12 and 12, the second cove is taken.
    for (const Ref<PiratesCove>& cove : Scene::FindAll<PiratesCove>())
        if (!nearest || DistanceTo(ship, cove->Self().Position()) < DistanceTo(ship, nearest->Self().Position()))
            nearest = cove;
    // Without a cove the method leaves before touching the old waypoint or hooking anything.
    if (!nearest)
        return;
    Forget(Point);
    Point = Waypoint::GetWaypoint(&nearest->Self(), true, SpriteColor);
    nearest->ShouldShowStoryText = true;
    if (MissionManager::Instance) {
        MissionManager::Instance->OnPiratesCoveMenuClosed.Remove(this, &Story_SummonedByPiratesCove::CompleteMission);
        MissionManager::Instance->OnPiratesCoveMenuClosed.Add(this, &Story_SummonedByPiratesCove::CompleteMission);
    }
}

void Story_SummonedByPiratesCove::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    if (MissionManager::Instance)
        MissionManager::Instance->OnPiratesCoveMenuClosed.Remove(this, &Story_SummonedByPiratesCove::CompleteMission);
    // Released after the base step, and only on the first completion, since later calls have
    // returned above.
    Forget(Point);
}

// The crystal ball.

void Story_DeliverCrystalBall::Initialize() {
    StoryMission_DelayedStart::Initialize();
    // SetData asks for the barge as well. Whichever call comes first with a player ship present
    // spawns it, and the other finds SpawnedBarge set and returns.
    SpawnBarge();
    if (const Ref<Interactable_WizardTower> tower = FindWizardTower()) {
        tower->OnInteractEvent.Remove(this, &Story_DeliverCrystalBall::WizardTowerOnOnInteractEvent);
        tower->OnInteractEvent.Add(this, &Story_DeliverCrystalBall::WizardTowerOnOnInteractEvent);
    }
}

void Story_DeliverCrystalBall::SetData(const SavedMissionData& data) {
    StoryMission_DelayedStart::SetData(data);
    SpawnBarge();
}

void Story_DeliverCrystalBall::SpawnBarge() {
    // Returning here leaves SpawnedBarge empty, so a call made before the player exists does not
    // stop a later one from succeeding. This test is also what keeps the chapter to one barge.
    if (SpawnedBarge || !BargePrefab || !GameManager::GetPlayer())
        return;
    SpawnedBarge = Barge::AddBarge(*BargePrefab, true);
    // The load is optional; without its prefab the barge is towed bare.
    if (SpawnedBarge && BargeVisualPrefab)
        SpawnedBarge->SpawnMesh(*BargeVisualPrefab);
}

void Story_DeliverCrystalBall::InitializeStory() {
    Forget(Point);
    // The waypoint sits on the island slot, not on the tower object, so it can be placed even if
    // the tower is not found.
    if (const Ref<IslandTrigger> slot = FindSlot(E_WORLD_LOCALE::NONE, E_ISLAND_MODIFIER::WIZARD_TOWER))
        Point = Waypoint::GetWaypoint(&slot->Self(), true, SpriteColor);
}

void Story_DeliverCrystalBall::WizardTowerOnOnInteractEvent() {
    if (HasEnded() || !MenuToSpawn || !InGameHUD::Instance)
        return;
    // The menu completes the chapter as it closes after its last page.
    if (const Ref<UIWizardTowerMenu> menu =
            TryAddChild<UIWizardTowerMenu>(InGameHUD::Instance->Self(), &MenuToSpawn->Self()))
        menu->OnPageLoadedEvent.Add(this, &Story_DeliverCrystalBall::OnWizardPageLoaded);
}

// Pages are told apart by index: 1 pays the gems and 2 gets the chapter's own text. Other pages
// keep the content they came with.
void Story_DeliverCrystalBall::OnWizardPageLoaded(SceneObject& page, int index) {
    if (index == InfoPage) {
        if (const Ref<Label> text = page.GetInChildren<Label>(Inactive::Include))
            text->Text = SpecificInfo;
    } else if (index == GemsPage) {
        PayGems(page);
    }
}

void Story_DeliverCrystalBall::PayGems(SceneObject& page) {
    // The text is written before the payment test, so a player who returns to this page still
    // reads the amount, though nothing more is paid.
    if (const Ref<Label> text = page.GetInChildren<Label>(Inactive::Include))
        text->Text = "Here is a bag of gems\n" + BrinkoStatics::GetWholeCurrencyWithIcons(RewardCurrency);
    // The mark is saved with the gems, so a game closed on this page does not pay them again.
    if (CurrentAmount != 0)
        return;
    // CurrentAmount serves as the paid mark, 0 for unpaid and 1 for paid. The first load of the
    // page turns 0 into 1 and pays; the next one finds 1 and returns above.
    CurrentAmount = 1;
    MissionManager::SaveActiveMissions();
    if (InGameHUD::Instance)
        InGameHUD::Instance->SpawnCurrencyParticles(RewardCurrency);
    PlayerProfile::LoadedProfile->PlayerInventory.GiveWholeCurrency(RewardCurrency);
    PlayerProfile::SaveProfile();
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD, 1, false, true);
}

void Story_DeliverCrystalBall::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    Forget(Point);
    // Without this, using the tower after the delivery would still call into the finished chapter.
    if (const Ref<Interactable_WizardTower> tower = FindWizardTower())
        tower->OnInteractEvent.Remove(this, &Story_DeliverCrystalBall::WizardTowerOnOnInteractEvent);
    // The call needs the pointer, so the reference is cleared only afterwards.
    Barge::RemoveBarge(SpawnedBarge.Get());
    SpawnedBarge = nullptr;
}

// The portals.

void Story_UsePortal::InitializeStoryTimerExpired() {
    // If the message has not been shown yet, nothing happens here and OnMessageShownCallback does
    // the work when its turn comes.
    if (HasShownMessage())
        OnMessageShownCallback();
}

void Story_UsePortal::OnMessageShownCallback() {
    if (HasEnded())
        return;
    // The portals are looked up before anything else, because linking, distance and listener all
    // use the references set here.
    GetPortals();
    SetupPortals(true);
    const Ref<Ship> ship = GameManager::GetPlayer();
    // Only a ship farther than 15 away gets a waypoint: at 15 exactly there is none, at 16 there
    // is.
    if (FirstPortal && ship && DistanceTo(ship->Self().Position(), FirstPortal->Self().Position()) > WaypointDistance) {
        Forget(Point);
        Point = Waypoint::GetWaypoint(&FirstPortal->Self(), true, SpriteColor);
    }
    // Kept apart from the distance test, so a ship that starts beside the portal can still finish
    // the chapter. Only the first portal is listened to.
    if (FirstPortal) {
        FirstPortal->OnPortalUsed.Remove(this, &Story_UsePortal::PortalUsed);
        FirstPortal->OnPortalUsed.Add(this, &Story_UsePortal::PortalUsed);
    }
}

// Both references are overwritten on each call, and either becomes null when its slot or the
// volume within it is missing.
void Story_UsePortal::GetPortals() {
    const auto portalOf = [](E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) -> Ref<TeleportVolume> {
        const Ref<IslandTrigger> slot = FindSlot(locale, modifier);
        return slot ? slot->Self().GetInChildren<TeleportVolume>(Inactive::Include) : nullptr;
    };
    FirstPortal = portalOf(FirstPortalLocale, FirstPortalIslandModifier);
    SecondPortal = portalOf(SecondPortalLocale, SecondPortalIslandModifier);
}

void Story_UsePortal::SetupPortals(bool canTeleport) {
    TeleportVolume::SetUpPortals(FirstPortal.Get(), SecondPortal.Get(), canTeleport);
}

// Use of the portal is enough; where the ship comes out is not checked.
void Story_UsePortal::PortalUsed(TeleportVolume& /*used*/) {
    CompleteMission();
}

// Only the listener and the waypoint are taken away. The portals are not unlinked, so finishing
// the chapter does not close the passage.
void Story_UsePortal::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission_DelayedStart::CompleteMission();
    Forget(Point);
    if (FirstPortal)
        FirstPortal->OnPortalUsed.Remove(this, &Story_UsePortal::PortalUsed);
}

// Links the portals again without a waypoint or a listener, since nothing is left to complete.
// They are looked up afresh because the references may never have been set on this object.
void Story_UsePortal::OnPostCompletedMission() {
    GetPortals();
    SetupPortals(true);
}

} // namespace skerrow
