/*
 * Leads the player through two legs that share one Target: first the cove, then the island.
 * Opening the cove's menu calls SetMissionTargetIsland, which moves Target and starts a new
 * distance check; reaching the island raises the spawn event and turns to the enemies.
 * CurrentAmount stands at 1 once the chest is taken and at 2 when the island is cleared as well.
 * Whichever goal comes second calls GiveDabloons, which queues the payment and completes the
 * chapter. Two distance watchers take turns to call back a player who leaves early.
 */
#include "game/missions/story/Story_DefeatIsland.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/MissionManager.h"
#include "game/screens/story/UIPiratesCoveMenu.h"
#include "game/screens/story/UIStoryMissionMenu.h"
#include "game/ship/Ship.h"
#include "game/world/PiratesCove.h"
#include "game/world/map/Waypoint.h"
#include "game/world/triggers/Notifiers.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {

namespace {

constexpr float ShowDescriptionDelay = 3;
constexpr float PayDelay = 0.2f;
constexpr float SmokeMessageDelay = 1.5f;
constexpr float SmokeMessageSeconds = 10;
constexpr float WarningSeconds = 5;
constexpr float SmokeScreenOffset = -25;
constexpr int PictureWidth = 467, PictureHeight = 394;

// Compares squared lengths, so the limit of 1e-10 means closer than 0.00001 on the whole; rounding
// does not make the same place look like another.
bool IsSamePlace(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

} // namespace

REFLECT(Story_DefeatIsland, Story_KillEnemyInChunk, FIELDS(SpawnEnemiesEvent));

// The progress text is empty until Initialize fills it, so the log falls back on Description
// before then.
std::string Story_DefeatIsland::GetDescriptionForCaptainsLog() const {
    return CurrentCaptainsLogProgress.empty() ? Description : CurrentCaptainsLogProgress;
}

// Which place Target matches tells which leg the chapter is on. A null place matches neither.
bool Story_DefeatIsland::IsTargetAt(const SceneObject* place) const {
    return place && IsSamePlace(Target, place->Position());
}

// Heading for the cove.

void Story_DefeatIsland::Initialize() {
    // Removed before it is added, so a repeated Initialize leaves one subscription.
    MissionManager::OnCollected.Remove(this, &Story_DefeatIsland::OnGoldBoatCollected);
    MissionManager::OnCollected.Add(this, &Story_DefeatIsland::OnGoldBoatCollected);

    IslandTrigger = GetIslandTrigger();
    if (IslandTrigger) {
        // The slot's own reward is switched off, because the chapter pays through GiveDabloons.
        IslandTrigger->CanGiveDabloonReward = false;
        IslandTransform = &IslandTrigger->Self();
    }
    if (const Ref<PiratesCove> cove = PiratesCove::GetPirateCoveByLocale(E_WORLD_LOCALE::HUMAN))
        PirateCoveTransform = &cove->Self();
    CoveMenu = InGameHUD::Instance ? InGameHUD::Instance->Panel_PiratesCoveMenu : nullptr;
    if (CoveMenu) {
        CoveMenu->OnPirateCoveMenuOpened.Remove(this, &Story_DefeatIsland::SetMissionTargetIsland);
        CoveMenu->OnPirateCoveMenuOpened.Add(this, &Story_DefeatIsland::SetMissionTargetIsland);
    }

    // A restored chapter whose chest was taken does not offer it again.
    GoldBoatCollected = CurrentAmount > 0;
    // A count above 0 stands for the chest, since OnEnemyKilled adds nothing until the chest is
    // taken. The search includes inactive objects, so a boat that is not yet switched on is found
    // too.
    if (GoldBoatCollected && IslandTransform)
        if (const Ref<BrinkoLootEntity> boat = IslandTransform->GetInChildren<BrinkoLootEntity>(Inactive::Include))
            Destroy(boat->Self());

    // A restored chapter heads for the cove again, whatever position its save held.
    if (PirateCoveTransform)
        Target = PirateCoveTransform->Position();
    RemoveCoveWaypoint();
    if (PirateCoveTransform)
        CurrentWaypoint = Waypoint::GetWaypoint(PirateCoveTransform.Get(), true, SpriteColor);
    CurrentCaptainsLogProgress = Description;
    // If the cove's menu is opened within these 3 seconds, Target is already the island and the
    // call to the cove is left out.
    InvokePauseable(
        this,
        [this] {
            if (!IsDestroyed() && !HasEnded() && !IsTargetAt(IslandTransform.Get()))
                OnShowDescription();
        },
        ShowDescriptionDelay);

    // InitializeStory is empty here, so Target stays on the cove. If the save says the target was
    // found, this calls FoundTarget_DistanceCheck at once, which clears the flag again because
    // Target is the cove.
    StoryMission_DistanceCheck::Initialize();
    SetIsActive(true);
    SetHasShownMessage(true);
}

void Story_DefeatIsland::FoundTarget_DistanceCheck() {
    if (IsTargetAt(PirateCoveTransform.Get())) {
        // Waits for the cove's menu, which sends the player on.
        HasFoundTarget = false;
        return;
    }
    if (!IsTargetAt(IslandTransform.Get()))
        return;
    // The event is raised ahead of the base class's step, and Enemies is looked at after both.
    if (SpawnEnemiesEvent)
        SpawnEnemiesEvent->Invoke();
    Story_KillEnemyInChunk::FoundTarget_DistanceCheck();
    // Those sunk before the player was sent here raise no kill again, and would hold the chapter for ever.
    std::erase_if(Enemies, [](const Ref<BrinkoEnemy>& enemy) { return !enemy || enemy->IsDead(); });
    // With the chest taken and nobody left to sink, no kill will come to finish the chapter, so
    // the second goal is counted here: 1 becomes 2. If the chest is still missing,
    // OnGoldBoatCollected finishes instead.
    if (GoldBoatCollected && Enemies.empty() && !HasEnded()) {
        StopCountingKills();
        UpdateCurrentAmount(1);
        GiveDabloons();
    }
}

// Sent on to the island.

void Story_DefeatIsland::SetMissionTargetIsland() {
    if (HasEnded())
        return;
    // A menu opened after the distance timer ran out must still start a fresh check.
    HasFoundTarget = false;
    // Target is still the cove at this point, but the first check comes a second later, when
    // Target has been moved to the island below. The countdown starts afresh as well.
    StoryMission_DistanceCheck::Initialize();
    RemoveCoveWaypoint();
    // A distance timeout on the first leg may have put the base class's own waypoint on the cove,
    // beside CurrentWaypoint; both must go.
    RemoveWaypoint();
    // The callback keeps its own copy, so it closes this menu whatever CoveMenu holds by then.
    const Ref<UIPiratesCoveMenu> menu = CoveMenu;
    UIModalWindow_WithGraphic_Wide::OpenWindow(SpecificInfo, "Tutorial_Dabloons", PictureWidth, PictureHeight,
                                               {this, [menu] {
                                                    if (menu)
                                                        menu->CloseMenu(false);
                                                }});
    if (const Ref<UIModalWindow_WithGraphic_Wide> window = UIModalWindow_WithGraphic_Wide::CurrentWindow)
        window->SetPortrait(UIPiratesCoveMenu::DefaultHintIcon);
    SetUpWarningMessage();
    if (IslandTransform)
        Target = IslandTransform->Position();
    HasFoundTarget = false;
    CurrentCaptainsLogProgress = DescriptionInRange;
    WatchNecromancerSmoke();
    // Opening the menu again must not restart this leg; Initialize subscribes anew after a
    // restore.
    if (CoveMenu)
        CoveMenu->OnPirateCoveMenuOpened.Remove(this, &Story_DefeatIsland::SetMissionTargetIsland);
    MissionManager::SaveActiveMissions();
}

// The necromancer who wrecked the island vanishes as the player first sees it.

void Story_DefeatIsland::WatchNecromancerSmoke() {
    // Both levels are checked before Child(0) is used on them; an island built without them goes
    // without the smoke.
    if (!IslandTransform || IslandTransform->ChildCount() == 0 || IslandTransform->Child(0).ChildCount() == 0)
        return;
    SceneObject& smoke = IslandTransform->Child(0).Child(0);
    NotifyIsOnScreen = smoke.Get<BrinkoNotifyIsOnScreen>();
    if (!NotifyIsOnScreen)
        NotifyIsOnScreen = &smoke.Add<BrinkoNotifyIsOnScreen>();
    // From here the smoke can't be reached through the island any more, and NotifyIsOnScreen is
    // the way back to it for OnNecromancerSmokeVisible.
    smoke.SetParent(nullptr);
    NotifyIsOnScreen->Position = smoke.Position();
    NotifyIsOnScreen->Offset = SmokeScreenOffset;
    const Ref<InGameCamera> eye = InGameCamera::Instance();
    NotifyIsOnScreen->ScreenCamera = eye ? eye->CameraComp : nullptr;
    NotifyIsOnScreen->OnVisible = {this, &Story_DefeatIsland::OnNecromancerSmokeVisible};
}

void Story_DefeatIsland::OnNecromancerSmokeVisible() {
    // Shows the island's first child as the puff plays; the remark follows 1.5 seconds later, when
    // the player has had time to see it.
    if (IslandTransform && IslandTransform->ChildCount() > 0)
        IslandTransform->Child(0).SetActive(true);
    if (NotifyIsOnScreen && NotifyIsOnScreen->Self().ChildCount() > 0)
        if (ParticleEmitter* puff = NotifyIsOnScreen->Self().Child(0).Get<ParticleEmitter>())
            puff->Play();
    InvokePauseable(
        this,
        [] {
            UINotificationWindow::OpenWindow("Blimey! Did... did you see something vanish into smoke. Must have been "
                                             "what did all this damage. Oh well, less work for us.",
                                             SmokeMessageSeconds, {});
        },
        SmokeMessageDelay);
    NotifyIsOnScreen = nullptr;
}

// A player who sails off with work left is called back.

void Story_DefeatIsland::SetUpWarningMessage() {
    // Warnings go round in a loop: come within 7, then pass 11, get the message, and wait to come
    // within 7 again. The gap keeps a ship that drifts between 6 and 9 from being warned over and
    // over, and a player who has not yet been near is not warned at all.
    StopWarnings();
    if (!IslandTransform)
        return;
    BrinkoNotifyDistance = &IslandTransform->Add<BrinkoNotifyDistanceToTarget>();
    BrinkoNotifyDistance->OnInRangeEvent.Add(this, &Story_DefeatIsland::OnNearIsland);
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        BrinkoNotifyDistance->TrackDistanceTo(&ship->Self(), WarningNearDistance);
}

void Story_DefeatIsland::OnNearIsland() {
    BrinkoNotifyDistance = nullptr;
    // Above 1 both goals are counted. With the chest alone the count is 1, and the watch goes on.
    if (HasEnded() || CurrentAmount > 1 || !IslandTransform)
        return;
    BrinkoNotifyDistance = &IslandTransform->Add<BrinkoNotifyDistanceToTarget>();
    BrinkoNotifyDistance->OnInRangeEvent.Add(this, &Story_DefeatIsland::OnLeftIsland);
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        BrinkoNotifyDistance->TrackDistanceFrom(&ship->Self(), WarningFarDistance);
}

void Story_DefeatIsland::OnLeftIsland() {
    // Forgotten while its event is still running, so that StopWarnings, called through
    // SetUpWarningMessage, does not destroy the watcher in the middle of its own call.
    BrinkoNotifyDistance = nullptr;
    if (HasEnded() || CurrentAmount > 1)
        return;
    UINotificationWindow::OpenWindow("Be sure to defeat all the enemies, ships and towers!", WarningSeconds, {});
    SetUpWarningMessage();
}

void Story_DefeatIsland::StopWarnings() {
    // The member is emptied before the watcher is destroyed, and a call with no watcher does
    // nothing, so several places may call this freely.
    if (const Ref<BrinkoNotifyDistanceToTarget> watcher = std::exchange(BrinkoNotifyDistance, nullptr))
        Destroy(*watcher);
}

// The two goals, in either order.

void Story_DefeatIsland::OnGoldBoatCollected(E_MISSION_COLLECT_TYPE type, int /*amount*/) {
    // A second chest would count the cleared island before it is cleared.
    if (type != E_MISSION_COLLECT_TYPE::CHEST || HasEnded() || GoldBoatCollected)
        return;
    GoldBoatCollected = true;
    UpdateCurrentAmount(1);
    // Enemies sunk before the chest was taken were not counted then, so both goals are counted
    // now: 0 to 1 above, 1 to 2 here. HasKillList must hold too, or a list that is empty because
    // it was not yet filled would pass for a cleared island.
    if (HasKillList && Enemies.empty()) {
        UpdateCurrentAmount(1);
        GiveDabloons();
    }
}

void Story_DefeatIsland::OnEnemyKilled(IDamageable& killed) {
    if (HasEnded() || !CountKill(killed))
        return;
    // A true from CountKill is taken as the island being cleared, so counting ends even if the
    // chest is still to come. In that case OnGoldBoatCollected adds this goal later.
    StopCountingKills();
    if (!GoldBoatCollected)
        return;
    UpdateCurrentAmount(1);
    GiveDabloons();
}

void Story_DefeatIsland::GiveDabloons() {
    RemoveWaypoint();
    StopWarnings();
    if (!IslandTrigger) {
        Log::Error("{}.StartFromCollectDabloons island is NOT valid!", ClassName());
        return;
    }
    // The slot pays, since the chapter is gone by then. The chest that may have ended the chapter opens its screen,
    // which pauses the game; the dabloon must not wait for it, or leaving the game there would lose it for good.
    // The chapter is saved as done before then, so a run ended or a game closed in the wait pays it at once.
    InvokePayment(IslandTrigger.Get(), &IslandTrigger::GiveDabloonsReward, PayDelay, false);
    CompleteMission();
}

void Story_DefeatIsland::CompleteMission() {
    if (HasEnded())
        return;
    RemoveCoveWaypoint();
    StopWarnings();
    StopCountingKills();
    if (CoveMenu)
        CoveMenu->OnPirateCoveMenuOpened.Remove(this, &Story_DefeatIsland::SetMissionTargetIsland);
    // OnCollected belongs to MissionManager and not to the chapter, so the subscription has to be
    // taken off here, or later chests would still call it.
    MissionManager::OnCollected.Remove(this, &Story_DefeatIsland::OnGoldBoatCollected);
    ShowDabloonUpgradeButtons();
    Story_KillEnemyInChunk::CompleteMission();
}

void Story_DefeatIsland::RemoveCoveWaypoint() {
    SendHome(CurrentWaypoint);
}

// Later runs.

void Story_DefeatIsland::OnCleanupBeforePlayerSpawn() {
    // The type is written with its namespace because the member IslandTrigger hides the name
    // inside this class. The slot becomes a plain human island, without the chapter's modifier.
    if (const Ref<skerrow::IslandTrigger> slot = GetIslandTrigger()) {
        slot->IslandLocale = E_WORLD_LOCALE::HUMAN;
        slot->IslandModifier = E_ISLAND_MODIFIER::NONE;
    }
    ShowDabloonUpgradeButtons();
}

// Called from completion, cleanup and the post-completion hook. It just sets flags, so repeats do
// no harm, and a call without a HUD is made good by a later one that finds it.
void Story_DefeatIsland::ShowDabloonUpgradeButtons() {
    if (!InGameHUD::Instance)
        return;
    if (InGameHUD::Instance->Panel_PiratesCoveMenu)
        InGameHUD::Instance->Panel_PiratesCoveMenu->ShowDabloonUpgradeButton = true;
    if (InGameHUD::Instance->Panel_StoryMissionMenu)
        InGameHUD::Instance->Panel_StoryMissionMenu->ShowDabloonUpgradeButton = true;
}

} // namespace skerrow
