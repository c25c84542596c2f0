#include "game/core/managers/GameManager.h"

#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/BrinkoFriend.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/bosses/final/FinalBossStates.h"
#include "game/bosses/final/StateMachine_FinalBoss.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/BossHealthbarAnimController.h"
#include "game/hud/bars/UIHealthbar.h"
#include "game/hud/cards/UIBrinkoDragDropCard.h"
#include "game/hud/controller/CycleTargets.h"
#include "game/hud/trident/UITridentProgress.h"
#include "game/items/ShipItem.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/structures/CaptureZone.h"
#include "game/structures/Structure.h"
#include "game/weapons/TridentWeapon.h"
#include "game/weapons/WorldDraggable.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/interactables/Interactables.h"
#include "game/world/map/Waypoint.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/volumes/IslandTrigger.h"

#include <cmath>
#include <cstdio>

namespace skerrow {
namespace {

constexpr float TimeScaleAfterDeath = 0.5f;

/// How far from the ship the enemies are printed: as far as a careless captain looks for a crowd to rouse.
constexpr float PrintedEnemyDistance = 45;

/// The kinds of status effect on a unit, as "slow,dot", or "-" for none.
std::string HeldEffects(const SceneObject& unit) {
    std::string held;
    for (const StatusEffect* effect : unit.GetAllInChildren<StatusEffect>())
        held += fmt::format("{}{}", held.empty() ? "" : ",", ToLower(EnumName(effect->EffectData.Effect)));
    return held.empty() ? "-" : held;
}

/// Degrees clockwise from north (+Z).
float HeadingOf(const SceneObject& object) {
    const Vec3 forward = object.Forward();
    return std::fmod(glm::degrees(std::atan2(forward.x, forward.z)) + 360.0f, 360.0f);
}

/// The leviathan's phase of attack: idle, volley, summon, dive, tentacles, surface or dead.
std::string_view FinalBossPhase(const BrinkoEnemy_FinalBoss& boss) {
    const StateMachine_FinalBoss* machine = boss.Self().Get<StateMachine_FinalBoss>();
    const State_FinalBossAttack* state = machine ? machine->CurrentState().get() : nullptr;
    if (dynamic_cast<const FinalBossAttackState_Idle*>(state))
        return "idle";
    if (dynamic_cast<const FinalBossAttackState_ProjectileAttack*>(state))
        return "volley";
    if (dynamic_cast<const FinalBossAttackState_SummonAttack*>(state))
        return "summon";
    if (dynamic_cast<const FinalBossAttackState_MoveUnderWater*>(state))
        return "dive";
    if (dynamic_cast<const FinalBossAttackState_SpawnWhipTentacles*>(state))
        return "tentacles";
    if (dynamic_cast<const FinalBossAttackState_MoveAboveWater*>(state))
        return "surface";
    return state ? "dead" : "-";
}

/// "boss: X Z HEADING HEALTH MAX PHASE" (the leviathan's, else "-") for each boss afloat within sight of the ship,
/// "bar: NAME" while the HUD shows a boss's bar, "music: TRACK" for the tune that plays, and "notice: TEXT" while a
/// notification window is up.
void PrintFight(Vec3 place) {
    const auto printBoss = [place](const BrinkoEnemy& boss, std::string_view phase) {
        const Vec3 at = boss.Self().Position();
        if (boss.IsDead() || GetSqrDistXZ(at, place) >= PrintedEnemyDistance * PrintedEnemyDistance)
            return;
        fmt::print("boss: {:.1f} {:.1f} {:.0f} {} {} {}\n", at.x, at.z, HeadingOf(boss.Self()), boss.Health(),
                   boss.GetMaxHealth(), phase);
    };
    for (const Ref<BrinkoBoss>& boss : Scene::FindAll<BrinkoBoss>())
        printBoss(*boss, "-");
    for (const Ref<BrinkoEnemy_FinalBoss>& boss : Scene::FindAll<BrinkoEnemy_FinalBoss>())
        printBoss(*boss, FinalBossPhase(*boss));
    for (const Ref<BossHealthbarAnimController>& bar : Scene::FindAll<BossHealthbarAnimController>())
        if (bar->BossNameText && !Scene::FindAll<UIBossHealthbar>().empty())
            fmt::print("bar: {}\n", bar->BossNameText->Text);
    if (const BrinkoBGMManager* music = BrinkoAudioManager::BGMManager.Get())
        fmt::print("music: {}\n", EnumName(music->CurrentSource.Music));
    for (const Ref<UINotificationWindow>& notice : Scene::FindAll<UINotificationWindow>())
        if (notice->DisplayText)
            fmt::print("notice: {}\n", notice->DisplayText->Text);
}

/// "zone: X Z" for each guarded site's water still to be taken, with "held SECONDS contested" (or "free") while the
/// ship holds it, and "fort: ID X Z" for each structure that stands.
void PrintSites() {
    if (ChunkManager* world = ChunkManager::Current)
        for (const IslandTrigger* site : world->GetIslandTriggers(E_ISLAND_MODIFIER::STRUCTURE))
            for (const CaptureZone* zone : site->Self().GetAllInChildren<CaptureZone>(Inactive::Include)) {
                const Vec3 at = zone->Self().Position();
                fmt::print("zone: {:.1f} {:.1f}", at.x, at.z);
                if (zone->Self().IsActiveInScene() && zone->IsPlayerInZone())
                    fmt::print(" held {:.0f} {}", zone->GetCurrentCaptureTime(),
                               zone->AreEnemiesInZone() ? "contested" : "free");
                fmt::print("\n");
            }
    for (const Ref<Structure>& structure : Structure::CurrentStructures)
        if (structure)
            fmt::print("fort: {} {:.1f} {:.1f}\n", structure->ID, structure->Self().Position().x,
                       structure->Self().Position().z);
}

/// "card: ID X Y" for each item card of the hold or the shop that a click in its middle would reach, in the window's
/// pixels from its top left: a card is found by where it shows, whatever the order of its row.
void PrintCards() {
    for (const Ref<UIBrinkoDragDropCard>& card : Scene::FindAll<UIBrinkoDragDropCard>()) {
        const HitBox* box = card->Item ? card->Self().Get<HitBox>() : nullptr;
        const std::optional<Vec2> place = box ? ScreenPointOf(card->Self(), box->WorldCentre()) : std::nullopt;
        if (place && HitBox::At(*place) == box)
            fmt::print("card: {} {:.0f} {:.0f}\n", card->Item->ID, place->x, Screen::Size().y - place->y);
    }
}

/// "mark: X Z" for each mission mark on the chart, and "call: X Z" for the middle of the ring on the water where each
/// place within sight answers the ship with its button.
void PrintPlaces(Vec3 place) {
    for (const Ref<Waypoint_Mission>& mark : Scene::FindAll<Waypoint_Mission>())
        fmt::print("mark: {:.1f} {:.1f}\n", mark->TargetPosition().x, mark->TargetPosition().z);
    for (const Ref<GenericInteractable>& interactable : Scene::FindAll<GenericInteractable>())
        for (const Ref<SphereCollider>& ring : interactable->Self().GetAll<SphereCollider>())
            if (ring->IsTrigger)
                if (const Vec3 at = ring->WorldVolume().Center;
                    GetSqrDistXZ(at, place) < PrintedEnemyDistance * PrintedEnemyDistance)
                    fmt::print("call: {:.1f} {:.1f}\n", at.x, at.z);
}

// "ship: X Z HEADING HEALTH" on the standard output, the heading in degrees clockwise from north (+Z), and after it
// "chest: X Z" for each chest afloat, which the hull has to sail over to take; "marker: X Z" for an aim marker whose
// button may be dragged, "aiming" while an item waits for a gamepad's pick, and "reticle: X Z ID" for the pick's
// reticle over the target of that id; "enemy: X Z awake" (or "asleep", while its camp has yet to rouse it, or "turned"
// while a mutiny has it sail for the player), then "tower" or "ship", its health, the status effects it holds and its
// id, for each enemy afloat or ashore within sight of the ship; "friend: X Z HEALTH" for each friendly unit there;
// then the sites, the item cards on show, and the chart's marks and the calling rings near her.

Routine PrintShip() {
    for (; !GameManager::HasGameEnded(); co_await RealSeconds(1)) {
        Ref<Ship> ship = GameManager::GetPlayer();
        if (!ship)
            continue;
        Vec3 place = ship->Self().Position();
        // What the output holds is written out first, so that a reader never meets the start of a block without its
        // end.
        std::fflush(stdout);
        const float heading = HeadingOf(ship->Self());
        const ActiveShipAbility* ability = ship->ActiveAbilityComp.Get();
        const PlayerProfile* profile = PlayerProfile::LoadedProfile;
        const InGameHUD* hud = InGameHUD::Instance.Get();
        fmt::print("ship: {:.1f} {:.1f} {:.0f} {} {} {} {} {}\n", place.x, place.z, heading, ship->Health(), ship->ID,
                   !ability                         ? "none"
                   : ability->HasFiredActiveAbility ? "cooling"
                                                    : "ready",
                   profile ? profile->TotalEnemiesKilled : 0, hud && hud->IsShopInRange ? "harbour" : "sea");
        for (const Ref<CollectableItem_Chest>& chest : Scene::FindAll<CollectableItem_Chest>())
            fmt::print("chest: {:.1f} {:.1f}\n", chest->Self().Position().x, chest->Self().Position().z);
        for (const Ref<WorldDraggable>& marker : Scene::FindAll<WorldDraggable>())
            if (marker->DraggedObject)
                fmt::print("marker: {:.1f} {:.1f}\n", marker->Self().Position().x, marker->Self().Position().z);
        for (const Ref<CycleTargets>& cycle : Scene::FindAll<CycleTargets>()) {
            fmt::print("aiming\n");
            if (const Ref<IDamageable> target = cycle->GetTargetAtIndex(cycle->CurrentIndex);
                target && cycle->TargetReticle && cycle->TargetReticle->Self().IsActiveInScene())
                fmt::print("reticle: {:.1f} {:.1f} {}\n", cycle->GetPosition().x, cycle->GetPosition().z,
                           target->InstanceID());
        }
        for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>()) {
            const Vec3 at = enemy->Self().Position();
            if (!enemy->IsDead() && GetSqrDistXZ(at, place) < PrintedEnemyDistance * PrintedEnemyDistance)
                fmt::print("enemy: {:.1f} {:.1f} {} {} {} {} {}\n", at.x, at.z,
                           enemy->Layer() == LAYER_FRIENDLY ? "turned"
                           : enemy->IsAggro()               ? "awake"
                                                            : "asleep",
                           enemy->GetTargetType() == E_TARGETABLE_TYPE::TOWER ? "tower" : "ship", enemy->Health(),
                           HeldEffects(enemy->Self()), enemy->InstanceID());
        }
        for (const Ref<BrinkoFriend>& friendly : Scene::FindAll<BrinkoFriend>()) {
            const Vec3 at = friendly->Self().Position();
            if (!friendly->IsDead() && GetSqrDistXZ(at, place) < PrintedEnemyDistance * PrintedEnemyDistance)
                fmt::print("friend: {:.1f} {:.1f} {}\n", at.x, at.z, friendly->Health());
        }
        for (const Ref<CollectableItem_TridentGlowBall>& glow : Scene::FindAll<CollectableItem_TridentGlowBall>())
            fmt::print("glow: {:.1f} {:.1f}\n", glow->Self().Position().x, glow->Self().Position().z);
        for (const Ref<UITridentProgress>& counter : Scene::FindAll<UITridentProgress>())
            fmt::print("trident: {}{}\n", counter->ProgressString(),
                       Scene::FindAll<TridentWeapon>().empty() ? "" : " raised");
        PrintFight(place);
        PrintSites();
        PrintCards();
        PrintPlaces(place);
        std::fflush(stdout);
    }
}

Routine CountDown(Callback<> onFinished, float duration) {
    co_await GameManager::PlaySeconds(duration);
    onFinished();
}

} // namespace

REFLECT(GameManager, Component, FIELDS(ShipWarmupSpeed, TimeForWarmupMode, CoinSpawnCurve, FogOfWarPefab),
        OPERATIONS(RestartGame, QuitGame));

void GameManager::StartGame() {
    if (RunStarted)
        return Log::Error("Failed to start game, game already started.");
    if (!AllComponentsReady())
        return Log::Error("FATAL ERROR: No player spawn or module(s) failed to initialize!");

    WarmingUp = RunStarted = true;
    CurrentGameState = GameState::RUNNING;
    WarmupModeTimer = TimeForWarmupMode;
    BrinkoAudioManager::BGMManager->Initialize();
    OnBeginPlay.Raise();
    OnWarmupBegin.Raise();

    // Hosted here, so that they stop with the run.
    if (ChunkManager* world = ChunkManager::Current) {
        StartRoutine(world->CheckForPlayerTeleport());
        StartRoutine(world->TracePlayer());
    }
    if (BrinkoDebug::PrintsShip)
        StartRoutine(PrintShip());
}

void GameManager::OnUpdate() {
    if (Paused || !RunStarted || !WarmingUp)
        return;
    if (Body* hull = PLAYER ? PLAYER->RigidbodyComponent() : nullptr)
        hull->Velocity = PLAYER->Self().Forward() * ShipWarmupSpeed;

    WarmupModeTimer -= Time::Delta();
    if (WarmupModeTimer <= 0) {
        WarmingUp = false;
        OnWarmupEnd.Raise();
    }
}

void GameManager::OnEndWarmup() {
    BrinkoAudioManager::BGMManager->PlayLocaleBGM();
}

void GameManager::TogglePause(bool pauseState) {
    if (Current && std::exchange(Current->Paused, pauseState) != pauseState)
        OnPauseToggled.Raise(pauseState, -1);
}

Routine GameManager::PlaySeconds(float duration) {
    for (float played = 0; played < duration; co_await NextFrame()) {
        co_await WhilePaused();
        played += Time::Delta();
    }
}

RoutineHandle GameManager::DoCooldown(Callback<> onFinished, float duration) {
    return StartRoutine(CountDown(std::move(onFinished), duration));
}

// The queues are not emptied first: what the scene's objects scheduled while it was being set up keeps its turn.
void GameManager::StartQueues() {
    StartRoutine(RunPauseableQueue());
    StartRoutine(RunUnpauseableQueue());
}

Routine GameManager::RunPauseableQueue() {
    for (; CurrentGameState != GameState::POSTEND; co_await NextFrame()) {
        co_await WhilePaused();
        BrinkoInvokes_Pauseable.CountDown(Time::Delta());
    }
}

Routine GameManager::RunUnpauseableQueue() {
    for (; CurrentGameState != GameState::POSTEND; co_await NextFrame())
        BrinkoInvokes_Unpauseable.CountDown(Time::Delta());
}

// While the world is being built, the live lists are not yet the profile's: copying them would wipe what is saved.
// The missions are copied before the write, so that a save made on losing focus already holds them.
void GameManager::SaveRun(bool withMissions) {
    if (ChunkManager::HasRestoredStructures())
        Structure::SaveStructures(false);
    if (withMissions && MissionManager::IsInitialized())
        MissionManager::SaveActiveMissions();
    PlayerProfile::SaveProfile();
}

void GameManager::OnPaused(bool isPaused, int) {
    if (isPaused)
        SaveRun(true);
}

void GameManager::OnAppPaused(bool isUserInApplication, int durationOutOfApplication) {
    Log::Info("GameManager.OnAppPaused InApplication= {} Duration= {}", BoolText(isUserInApplication),
              durationOutOfApplication);
    if (ChunkManager::HasRestoredStructures())
        for (Structure* structure : std::vector(Structure::CurrentStructures))
            if (structure)
                structure->AddTime(isUserInApplication ? durationOutOfApplication : 0, false);
    SaveRun(IsPlayerAlive());
}

void GameManager::OnPlayerKilledCallback() {
    CanDetectWorldInput = true;
    StartRoutine(DeathRoutine());
}

Routine GameManager::DeathRoutine() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (!IsPlayerAlive())
        ++PlayerProfile::LoadedProfile->TotalDeaths;
    SaveRun(true);
    EndGame();
}

void GameManager::EndGame() {
    PayWhatIsOwed();
    CurrentGameState = GameState::POSTEND;
    StopAllRoutines();
    if (ChunkManager::Current)
        ChunkManager::Current->StopAllRoutines();
    Time::SetScale(TimeScaleAfterDeath);
    OnEndPlay.Raise();
}

void GameManager::RestartGame() {
    BrinkoAudioManager::SFXManager->PlayButtonPush();
    StartRoutine(LeaveSea([] { BrinkoLevelLoadManager::LoadGameScene(); }));
}

void GameManager::QuitGame() {
    MainMenuController::StartingMenu = "Profile";
    StartRoutine(LeaveSea([] { BrinkoLevelLoadManager::LoadMainMenu(); }));
}

Routine GameManager::LeaveSea(void (*loadNextScene)()) {
    if (std::exchange(Leaving, true))
        co_return;
    PayWhatIsOwed();
    ResetGameProperties();
    if (ChunkManager::Current)
        co_await ChunkManager::Current->UnloadAllAssets();
    if (!BrinkoPlayerPrefs::HasDiedOnce())
        BrinkoPlayerPrefs::SetHasDiedOnce(true);
    ResetGameProperties();
    loadNextScene();
}

// Called where the queues stop for good: what they still owe the player is paid first, and saved.
void GameManager::PayWhatIsOwed() {
    if (SettlePayments() && PlayerProfile::LoadedProfile)
        PlayerProfile::SaveProfile();
}

void GameManager::ResetGameProperties() {
    const std::initializer_list<EventBase*> events = {&OnPauseToggled,
                                                      &OnBeginPlay,
                                                      &OnEndPlay,
                                                      &OnWarmupBegin,
                                                      &OnWarmupEnd,
                                                      &OnGameSettingsChanged,
                                                      &OnBountyKilled,
                                                      &OnBossAggroed,
                                                      &OnBossUnaggroed,
                                                      &OnExitWaterEvent,
                                                      &OnPreLocaleChange,
                                                      &OnLocaleChange,
                                                      &OnEnemyKilled,
                                                      &OnFriendSpawned,
                                                      &OnFriendKilled,
                                                      &OnPlayerSpawned,
                                                      &OnDestructableDestroyed,
                                                      &OnKrakenKilled,
                                                      &OnPrePlayerKilled,
                                                      &OnPlayerKilled,
                                                      &OnPrePlayerTeleport,
                                                      &OnPlayerTeleported,
                                                      &OnPostPlayerTeleported,
                                                      &OnPointsUpdated,
                                                      &OnXPUpdated,
                                                      &OnPlayerDidLevelUp,
                                                      &OnShipPurchased};
    for (EventBase* event : events)
        event->Clear();

    if (Current) {
        Current->CurrentGameState = GameState::PREBEGIN;
        Current->RunStarted = Current->Paused = Current->WarmingUp = false;
        Current->PLAYER = {};
    }
    // Current is kept: it empties with the manager's scene, and until then a fresh lookup would find this manager.
    BrinkoVsyncSettings::SetVsync(E_VSYNC_TYPE::FPS_60);
    WATER_CONTROLLER = {};
    ACTIVATION_TRIGGER = {};
    // Each run starts listening to the sea, whatever the last one was waiting for when it ended.
    CanDetectWorldInput = true;
    Time::SetScale(1);
}

void GameManager::OnQuit() {
    PayWhatIsOwed();
    if (AI_MANAGER)
        AI_MANAGER->ResetMoveBehaviors();
}

} // namespace skerrow
