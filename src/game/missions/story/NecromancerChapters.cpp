/*
 * Runs two chapters around a necromancer's fleet that moves along a spline. In the chase the
 * necromancer waits at the start of its path, sails once the player is near, and waits again at
 * the end until the player catches up; only then does the attack begin. In the escort a dialogue
 * in the pirates' cove launches the fleet, which halts when the player falls behind, and its
 * arrival saves the mission and releases the enemies at the portal. Repeating timers and callbacks
 * from the mover drive both, so a stage that ends must remove its timer.
 */
#include "game/missions/story/NecromancerChapters.h"

#include "engine/animation/SplineMover.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/DestroyAfterPlay.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/NotificationText.h"
#include "game/items/kinds/StatItems.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/GameEvent.h"
#include "game/missions/MissionManager.h"
#include "game/screens/story/UIPiratesCoveMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/world/PiratesCove.h"
#include "game/world/chunks/Placeholders.h"
#include "game/world/map/Waypoint.h"
#include "game/world/triggers/Notifiers.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {
namespace {

constexpr int HealthBarParentChild = 0;
constexpr int HealthBarChild = 2;

} // namespace

REFLECT(Story_ChaseNecromancer, Story_KillEnemyInChunk, FIELDS(Necromancer, MediumWorldPath, OnNecromancerPortalUsed));
REFLECT(Story_Necromancer_Escort, Story_KillEnemyInChunk,
        FIELDS(necromancerFleet, necromancerPath, OnPortalClosed, GrimeyResponseToNecromancer,
               DefeatVulturesNotificationID));

// The fleet.

Ref<BrinkoAIEntity> NecromancerFleet::GetEntity(const SceneObject& unit) {
    // Both levels are checked, so a unit built differently yields null and is passed over by the
    // callers: the model below it needs at least three children.
    if (unit.ChildCount() <= HealthBarParentChild)
        return nullptr;
    const SceneObject& model = unit.Child(HealthBarParentChild);
    return model.ChildCount() > HealthBarChild ? model.Child(HealthBarChild).Get<BrinkoAIEntity>() : nullptr;
}

void NecromancerFleet::Vanish(BrinkoAIEntity& unit) {
    unit.Self().SetActive(false);
    unit.UnAggro();
    unit.UnregisterHealthbar();
    // The unit leaves its parent so that destroying the fleet object later does not take it along.
    // Its death effects go off before Kill, so that it disappears without them.
    unit.Self().SetParent(nullptr, Keep::WorldPose);
    unit.DisableDeathFX();
    unit.Kill();
}

float NecromancerFleet::PlayerPace() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    const Ref<BoatMotor> motor = ship ? ship->MotorComponent() : nullptr;
    // Without a ship or motor the pace is SpeedShare itself, as if the start speed were 1. The
    // movers take this value once, when they are set up, so a later change of the motor does not
    // reach them.
    return motor ? SpeedShare * motor->StartSpeed : SpeedShare;
}

Vec3 NecromancerFleet::StartOf(const SplinePath& path) {
    const std::vector<Vec3> points = path.LocalPoints();
    // The points are in the path's own space; the 1 in the fourth component makes the matrix apply
    // the path's position too. A path without points starts at its own position.
    return points.empty() ? path.Self().Position() : Vec3(path.Self().WorldMatrix() * Vec4(points.front(), 1));
}

// The chase.

void Story_ChaseNecromancer::FoundTarget_DistanceCheck() {
    // Coming near the portal before the timer, or a restore that saved the search as over, would otherwise leave the
    // necromancer unspawned and the story stuck: this does what the expired timer does.
    if (necromancerMover || HasEnded())
        return;
    // The base version is not called here: StartAttackSequence calls it once the player has caught
    // up.
    SetIsActive(true);
    HasFoundTarget = true;
    OnShowDescription();
    RemoveWaypoint();
    Point = Waypoint::GetWaypoint(Target, true, SpriteColor);
}

void Story_ChaseNecromancer::OnShowDescription() {
    Story_KillEnemyInChunk::OnShowDescription();
    // Spawns anew at every call, hence the check of necromancerMover in FoundTarget_DistanceCheck.
    SpawnNecromancer();
}

bool Story_ChaseNecromancer::PlayerIsWithin(Vec3 place) const {
    const Ref<Ship> ship = GameManager::GetPlayer();
    return ship && !ship->IsDead() && DistanceTo(ship->Self(), place) <= CatchDistance;
}

void Story_ChaseNecromancer::SpawnNecromancer() {
    if (!Necromancer || !MediumWorldPath) {
        Log::Error("{}.SpawnNecromancer: the necromancer or its path is NULL!", ClassName());
        return;
    }
    // The start position is taken from this copy, which the mover then follows, so the copy must
    // exist before the necromancer.
    path = &SpawnCopy(*MediumWorldPath, MediumWorldPath->Self().Position(), Quat());
    path->Self().SetActive(true);
    path->SetEnabled(true);
    necromancerMover = &SpawnCopy(*Necromancer, NecromancerFleet::StartOf(*path), Quat());
    necromancerMover->Self().SetActive(true);
    necromancerMover->Path = path;
    necromancerMover->Stop();
    necromancerMover->Speed = NecromancerFleet::PlayerPace();
    for (const Ref<BrinkoEnemy>& unit : necromancerMover->Self().GetAllInChildren<BrinkoEnemy>())
        if (const Ref<BrinkoAIEntity> bar = NecromancerFleet::GetEntity(unit->Self())) {
            FakeHealthBarEntity = bar;
            bar->Activate();
        }
    necromancerMover->OnFinishMove.Add(this, &Story_ChaseNecromancer::OnPathEnd);
    FleetStartMoveEvent = InvokePauseable(this, &Story_ChaseNecromancer::WaitForPlayerAtStart, StartCheckSeconds, true);
}

void Story_ChaseNecromancer::WaitForPlayerAtStart() {
    // There are three outcomes: with the mover or path gone the timer is removed; with the player
    // too far away it stays and asks again; otherwise the necromancer sails and the timer has done
    // its work.
    if (!necromancerMover || !path) {
        RemovePauseableEvent(FleetStartMoveEvent);
        return;
    }
    if (!PlayerIsWithin(NecromancerFleet::StartOf(*path)))
        return;
    necromancerMover->StartMoving();
    RemoveNecromancerWaypoint();
    RemovePauseableEvent(FleetStartMoveEvent);
}

void Story_ChaseNecromancer::OnPathEnd() {
    if (!necromancerMover)
        return;
    if (RotationTween* spin = necromancerMover->Self().GetInChildren<RotationTween>(Inactive::Include)) {
        spin->SetEnabled(true);
        spin->PlayForward();
    }
    necromancerWaypoint = Waypoint::GetWaypoint(necromancerMover->Self().Position(), true, SpriteColor);
    FleetTeleportEvent = InvokePauseable(this, &Story_ChaseNecromancer::WaitForPlayerAtEnd, CatchCheckSeconds, true);
}

void Story_ChaseNecromancer::WaitForPlayerAtEnd() {
    if (!necromancerMover) {
        RemovePauseableEvent(FleetTeleportEvent);
        return;
    }
    if (!PlayerIsWithin(necromancerMover->Self().Position()))
        return;
    StartAttackSequence();
    RemovePauseableEvent(FleetTeleportEvent);
}

void Story_ChaseNecromancer::RemoveNecromancerWaypoint() {
    // The field is emptied before the call, so a second call, or one from inside
    // OnDestinationReached, finds nothing to remove.
    if (const Ref<Waypoint> waypoint = std::exchange(necromancerWaypoint, nullptr))
        waypoint->OnDestinationReached();
}

void Story_ChaseNecromancer::StartAttackSequence() {
    RemoveNecromancerWaypoint();
    SceneObject& mover = necromancerMover->Self();
    // Collected before the health bar is detached below, so the bar can still be among the units
    // that vanish.
    const std::vector<Ref<BrinkoAIEntity>> units = mover.GetAllInChildren<BrinkoAIEntity>();
    if (mover.ChildCount() > 0)
        mover.Child(0).SetActive(true);
    if (FakeHealthBarEntity) {
        FakeHealthBarEntity->Self().SetParent(nullptr, Keep::WorldPose);
        DestroyAfterPlay(FakeHealthBarEntity->Self(), HealthBarSeconds);
    }
    for (const Ref<BrinkoAIEntity>& unit : units)
        if (unit && !unit->IsDead())
            NecromancerFleet::Vanish(*unit);
    if (OnNecromancerPortalUsed)
        OnNecromancerPortalUsed->Invoke();
    Story_KillEnemyInChunk::FoundTarget_DistanceCheck();
    DestroyAfterPlay(mover, MoverSeconds);
}

void Story_ChaseNecromancer::CompleteMission() {
    if (HasEnded())
        return;
    UINotificationWindow::OpenWindow(MissionComplete, GrimeyWindowDisplayTime, {});
    Story_KillEnemyInChunk::CompleteMission();
    // Either wait may still be pending when the mission ends, and would go on asking for the
    // player's distance.
    RemovePauseableEvent(FleetStartMoveEvent);
    RemovePauseableEvent(FleetTeleportEvent);
}

// The escort.

Ref<IShip> Story_Necromancer_Escort::PlayerShip() const {
    return GameManager::GetPlayer().Get();
}

std::vector<Ref<BrinkoEnemy>> Story_Necromancer_Escort::PortalEnemies() const {
    // Finds enemies only while they are still below the island; those that ActivateEnemies or
    // TeleportEnemiesToPlayer has detached no longer turn up here.
    const Ref<IslandTrigger> slot = GetIslandTrigger();
    return slot ? slot->Self().GetAllInChildren<BrinkoEnemy>(Inactive::Include) : std::vector<Ref<BrinkoEnemy>>{};
}

void Story_Necromancer_Escort::InitializeStory() {
    Story_KillEnemyInChunk::InitializeStory();
    // After a restored arrival the escort is over: the enemies are listed at once and brought to
    // the player, wherever the ship now is. Otherwise the story begins with a waypoint to the
    // cove.
    if (HasFoundTarget) {
        checkpoint = true;
        SpawnEnemies();
        // Stored before the teleport, which takes the enemies off the island where PortalEnemies
        // looks for them.
        Enemies = PortalEnemies();
        HasKillList = true;
        StopCountingKills();
        MissionManager::OnEnemyKilled.Add(this, &Story_Necromancer_Escort::OnEnemyKilled);
        TeleportEnemiesToPlayer();
        RemoveWaypoint();
        return;
    }
    if (const Ref<PiratesCove> cove = PiratesCove::GetPirateCoveByLocale(E_WORLD_LOCALE::HUMAN)) {
        if (const Ref<Waypoint> old = std::exchange(point, nullptr))
            old->OnDestinationReached();
        point = Waypoint::GetWaypoint(&cove->Self(), true, SpriteColor);
    }
    coveMenu =
        InGameHUD::Instance ? InGameHUD::Instance->Self().GetInChildren<UIPiratesCoveMenu>(Inactive::Include) : nullptr;
    if (coveMenu)
        coveMenu->OnPirateCoveMenuOpened.Set(this, &Story_Necromancer_Escort::ShowStoryDialogue);
}

void Story_Necromancer_Escort::FoundTarget_DistanceCheck() {
    if (checkpoint)
        return;
    Story_KillEnemyInChunk::FoundTarget_DistanceCheck();
    // Reaching the island during the escort is no arrival of the fleet.
    if (path)
        HasFoundTarget = false;
}

SavedMissionData Story_Necromancer_Escort::GenerateSaveData() const {
    // A visit to the island before the escort gives true and (false or false), so false is saved.
    // After the arrival FleetArrived makes it true; in a restored mission, which has not seen the
    // arrival itself, checkpoint does.
    SavedMissionData data = Story_KillEnemyInChunk::GenerateSaveData();
    // Only the fleet's arrival makes a restore skip the escort: a visit to the island beforehand, or the search's
    // timeout, must not.
    data.MissionInfo = std::string(BoolText(HasFoundTarget && (FleetArrived || checkpoint)));
    return data;
}

void Story_Necromancer_Escort::SetData(const SavedMissionData& data) {
    Story_KillEnemyInChunk::SetData(data);
    // A saved find is only ever the fleet's arrival, and a save made before the restored chapter is set up must keep
    // it, or the next launch would send the ship back to the cove for an escort already sailed.
    checkpoint = HasFoundTarget;
}

void Story_Necromancer_Escort::TeleportEnemiesToPlayer() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return;
    // The enemies form a row in world axes, not along the ship's heading: three units forward,
    // then one unit further right for each. The third lands three forward and two right, at its
    // own height. Null entries take no place in the row.
    const Vec3 front = ship->Self().Position() + Axis::Forward * 3.0f;
    int i = 0;
    for (const Ref<BrinkoEnemy>& enemy : Enemies) {
        if (!enemy)
            continue;
        SceneObject& object = enemy->Self();
        object.SetParent(nullptr, Keep::WorldPose);
        object.SetPosition(WithY(front + Axis::Right * static_cast<float>(i++), object.Position().y));
        object.SetActive(true);
        enemy->Activate();
    }
}

void Story_Necromancer_Escort::ShowStoryDialogue() {
    if (HasEnded())
        return;
    // Refused while another dialogue shows: the next visit to the cove asks again.
    UIModalWindow_Dialogue::OpenWindow(false, {this, &Story_Necromancer_Escort::StartEscort},
                                       {{"Skull_Human_Avatar", Description},
                                        {std::string(NECROMANCER_ICON_SPRITENAME), SpecificInfo},
                                        {"FirstMate_Avatar", GrimeyResponseToNecromancer}});
}

void Story_Necromancer_Escort::StartEscort() {
    // The path is set once the escort is under way, so closing the dialogue again does not launch
    // a second fleet.
    if (HasEnded() || path)
        return;
    // The offer is accepted: further visits to the cove must not bring up the dialogue.
    if (coveMenu)
        coveMenu->OnPirateCoveMenuOpened.Remove(this, &Story_Necromancer_Escort::ShowStoryDialogue);
    if (const Ref<Waypoint> old = std::exchange(point, nullptr))
        old->OnDestinationReached();
    if (!necromancerPath || !necromancerFleet) {
        Log::Error("{}.StartEscort: the fleet or its path is NULL!", ClassName());
        return;
    }
    path = &SpawnCopy(*necromancerPath, Vec3(0), Quat());
    path->Self().SetActive(true);
    PlaceAmbushes();
    MissionManager& manager = *MissionManager::Instance;
    if (manager.MissionAI.empty())
        SpawnMissionAI();
    GivePassiveBoost();
    // A copy is walked, so that a change to MissionAI during the loop cannot invalidate the
    // iteration.
    for (const Ref<BrinkoAIEntity>& unit : std::vector(manager.MissionAI)) {
        if (!unit)
            continue;
        unit->Activate();
        // A unit killed on the way is left where it fell, instead of being carried on by the
        // fleet.
        unit->OnKill().Add(unit.Get(), [unit = unit.Get()] { unit->Self().SetParent(nullptr, Keep::WorldPose); });
        if (const Ref<BrinkoAIEntity> bar = NecromancerFleet::GetEntity(unit->Self())) {
            FakeHealthBarEntity = bar;
            bar->Activate();
        }
    }
    // Added so that LeavePortal makes the bar vanish with the fleet. It may be null, which is one
    // reason why the loops over MissionAI check each entry.
    manager.MissionAI.push_back(FakeHealthBarEntity);
    if (shipHolder)
        SetupAISpline(*shipHolder);
    if (coveMenu)
        coveMenu->CloseMenu(false);
}

void Story_Necromancer_Escort::PlaceAmbushes() {
    const Ref<InGameCamera> camera = InGameCamera::Instance();
    for (const Ref<Dummy_Camp>& placeholder : path->Self().GetAllInChildren<Dummy_Camp>(Inactive::Include)) {
        placeholder->Spawn();
        const SceneObject* parent = placeholder->Self().Parent();
        SceneObject& handler = SceneObject::Create("OnScreenEventHandler");
        handler.SetPosition(parent ? parent->Position() : placeholder->Self().Position());
        auto& watcher = handler.Add<BrinkoNotifyIsOnScreen>();
        watcher.Position = handler.Position();
        watcher.ScreenCamera = camera ? camera->CameraComp : nullptr;
        watcher.OnVisible = {this, [this] {
                                 if (const Ref<GameManager> game = GameManager::Instance())
                                     game->StartRoutine(ReduceShipHealth());
                             }};
        Destroy(placeholder->Self());
    }
}

void Story_Necromancer_Escort::SpawnMissionAI() {
    const Ref<SceneObject> start = path && path->Self().ChildCount() > 0 ? &path->Self().Child(0) : nullptr;
    shipHolder = &SpawnCopy(*necromancerFleet, start ? start->Position() : Vec3(0), necromancerFleet->Rotation());
    shipHolder->SetActive(true);
    MissionManager::Instance->MissionAI = shipHolder->GetAllInChildren<BrinkoAIEntity>();
}

Ref<SplineMover> Story_Necromancer_Escort::FleetMover() const {
    return shipHolder ? shipHolder->Get<SplineMover>() : nullptr;
}

void Story_Necromancer_Escort::SetupAISpline(SceneObject& fleet) {
    SplineMover* mover = fleet.Get<SplineMover>();
    if (!mover)
        return;
    mover->Path = path;
    mover->SetEnabled(true);
    // Started and paused at once, so the fleet stands ready at its start until CheckFleetDistance
    // finds the player near and resumes it.
    mover->StartMoving();
    mover->Pause();
    mover->Speed = NecromancerFleet::PlayerPace();
    mover->OnFinishMove.Add(this, &Story_Necromancer_Escort::StartAttackSequence);
    FleetDistanceCheckEvent = InvokePauseable(this, &Story_Necromancer_Escort::CheckFleetDistance, 1, true);
}

void Story_Necromancer_Escort::CheckFleetDistance() {
    const Ref<SplineMover> mover = FleetMover();
    const Ref<Ship> ship = GameManager::GetPlayer();
    // Without a living player the fleet keeps doing what it did, moving or paused.
    if (!mover || !ship || ship->IsDead())
        return;
    // Exactly at FollowDistance still counts as near. Resume is called only on a mover that stands
    // still, so a fleet under way is left alone.
    if (DistanceTo(ship->Self(), mover->Self()) > FollowDistance)
        mover->Pause();
    else if (!mover->IsMoving())
        mover->Resume();
}

Routine Story_Necromancer_Escort::ReduceShipHealth() {
    // Held in a local, because the routine sleeps between hits and the field may change meanwhile;
    // the loop tests it again after each sleep.
    const Ref<BrinkoAIEntity> bar = FakeHealthBarEntity;
    if (!bar)
        co_return;
    // Taken from the initial health, so the budget is the same however much the bar has already
    // lost. A budget of 20 in 5 hits, for example, means 4 points a second until it is used up or
    // the health falls below 1.
    int budget = FloorToInt(static_cast<float>(bar->InitialHealth) * AmbushShare);
    const int step = budget / AmbushHits;
    // A bar too weak for a whole step would wait for ever.
    while (bar && bar->Health() >= 1 && budget >= 1 && step >= 1) {
        bar->Hit(step, true, true, true);
        budget -= step;
        co_await GameManager::PlaySeconds(1);
    }
}

void Story_Necromancer_Escort::StartAttackSequence() {
    // Both flags must be set before SaveActiveMissions, because GenerateSaveData derives the saved
    // arrival from them.
    HasFoundTarget = true;
    FleetArrived = true;
    RemoveWaypoint();
    // Otherwise the check would go on trying to resume a mover whose journey is over.
    RemovePauseableEvent(FleetDistanceCheckEvent);
    if (shipHolder && shipHolder->ChildCount() > 0)
        shipHolder->Child(0).SetActive(false);
    MissionManager::SaveActiveMissions();
    InvokePauseable(
        this,
        [this] {
            if (OnPortalClosed)
                OnPortalClosed->Invoke();
        },
        PortalClosedSeconds);
    UINotificationWindow::OpenWindow(NECROMANCER_ICON_SPRITENAME, MissionComplete, ArrivalMessageSeconds,
                                     {this, &Story_Necromancer_Escort::OnArrivalMessageShown});
}

void Story_Necromancer_Escort::OnArrivalMessageShown() {
    // LeavePortal must run before ReleasePortalIsland, which empties MissionAI and lets go of
    // shipHolder, so LeaveSeconds has to stay below ReleaseSeconds.
    InvokePauseable(this, &Story_Necromancer_Escort::LeavePortal, LeaveSeconds);
    if (shipHolder)
        if (RotationTween* spin = shipHolder->GetInChildren<RotationTween>()) {
            spin->SetEnabled(true);
            spin->PlayForward();
        }
    InvokePauseable(this, &Story_Necromancer_Escort::ReleasePortalIsland, ReleaseSeconds);
}

void Story_Necromancer_Escort::LeavePortal() {
    if (shipHolder && shipHolder->ChildCount() > 1)
        shipHolder->Child(1).SetActive(true);
    if (FakeHealthBarEntity)
        FakeHealthBarEntity->Self().SetParent(nullptr, Keep::WorldPose);
    if (MissionManager::Instance)
        for (const Ref<BrinkoAIEntity>& unit : std::vector(MissionManager::Instance->MissionAI))
            if (unit && !unit->IsDead())
                NecromancerFleet::Vanish(*unit);
    if (FakeHealthBarEntity)
        DestroyAfterPlay(FakeHealthBarEntity->Self(), HealthBarSeconds);
    PlaySoundEffect(E_GAME_SFX::NECROMANCER_LAUGH, 1, true, false);
}

void Story_Necromancer_Escort::ReleasePortalIsland() {
    // The enemies are switched on first: ActivateEnemies detaches them from the island, after
    // which SpawnEnemies would find none.
    SpawnEnemies();
    ActivateEnemies();
    if (MissionManager::Instance)
        MissionManager::Instance->MissionAI = {};
    if (shipHolder)
        Destroy(*shipHolder);
    // Also ends the escort text in the captain's log, which goes by shipHolder.
    shipHolder = nullptr;
}

void Story_Necromancer_Escort::SpawnEnemies() {
    for (const Ref<BrinkoEnemy>& enemy : PortalEnemies())
        enemy->Self().SetActive(true);
}

void Story_Necromancer_Escort::ActivateEnemies() {
    for (const Ref<BrinkoEnemy>& enemy : PortalEnemies()) {
        enemy->Self().SetParent(nullptr, Keep::WorldPose);
        enemy->Activate();
    }
}

void Story_Necromancer_Escort::GivePassiveBoost() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return;
    // Beside a stat item the stronger of the two holds.
    ship->DamageModifier = std::max(ship->DamageModifier, BoostDamage);
    ship->CooldownModifier = std::max(ship->CooldownModifier, BoostCooldown);
}

void Story_Necromancer_Escort::TakePassiveBoost() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return;
    // The equipped stat items' own values come back; without them, the neutral ones.
    float damage = 1, cooldown = 0;
    // Rebuilt from the items and not undone step by step, so it also works after a restore in
    // which no boost was given. With a damage item of 1.5 and no cooldown item, the ship ends at
    // 1.5 and 0; of two items of a kind the last listed counts.
    for (const Ref<ShipItem>& item : ship->GetAllItems()) {
        if (const auto* booster = As<Item_StatModifier_Damage>(item))
            damage = booster->DamageModifier;
        if (const auto* quickener = As<Item_StatModifier_Cooldown>(item))
            cooldown = quickener->CooldownModifier;
    }
    ship->DamageModifier = damage;
    ship->CooldownModifier = cooldown;
}

void Story_Necromancer_Escort::CompleteMission() {
    if (HasEnded())
        return;
    Story_KillEnemyInChunk::CompleteMission();
    RemovePauseableEvent(FleetDistanceCheckEvent);
    TakePassiveBoost();
    // A missing text costs only the message; the mission is already complete by now.
    const std::string text = NotificationText::GetText(DefeatVulturesNotificationID);
    if (text.empty())
        Log::Error("Story_Necromancer_Escort.CompleteMission: Vultures defeated notification text is null or empty");
    else
        UINotificationWindow::OpenWindow(text, CompletionMessageSeconds, {});
}

std::string Story_Necromancer_Escort::GetDescriptionForCaptainsLog() const {
    // Tested first, because HasFoundTarget is already true between the arrival and the release of
    // the fleet object.
    if (shipHolder)
        return "Escort the necromancer and get 2000 gold.";
    if (HasFoundTarget)
        return "Captain, we've got to kill these rotten buzzards before they sink us!";
    return "You've been summoned to the pirates cove.";
}

} // namespace skerrow
