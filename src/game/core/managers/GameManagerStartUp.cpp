/*
 * Takes the game manager from its creation to a running game in two stages. OnCreate starts
 * StartUp, a chain of searches that logs and ends at the first thing missing, and adds the
 * listeners only once all of it is found. OnFirstFrame starts BeginRun, which waits for that chain
 * and then, if the components are there, has the world built and the game started. The manager
 * slots filled on the way are what the second stage goes by.
 */
#include "game/core/managers/GameManager.h"

#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/managers/BrinkoApplicationStateManager.h"
#include "game/core/managers/BrinkoWaterController.h"
#include "game/core/managers/BrinkoWeatherManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {
namespace {

constexpr Vec3 FogOfWarPosition{0, 50, 0};

/// Logs the complaint when what was looked for is not there.
bool Found(bool found, std::string_view complaint) {
    // Hands the answer on, so that searches can be chained with && and stop at the first
    // complaint.
    if (!found)
        Log::Error("{}", complaint);
    return found;
}

template <class Manager>
bool FindOnTagged(Ref<Manager>& slot, std::string_view tag, std::string_view noObject, std::string_view noManager) {
    const SceneObject* object = Scene::FindTagged(tag);
    // The slot is also written when the search fails, so it never keeps an earlier manager.
    slot = object ? object->Get<Manager>() : nullptr;
    // Only one complaint is logged: a missing object is not reported again as a missing manager.
    return Found(object, noObject) && Found(slot, noManager);
}

} // namespace

void GameManager::OnCreate() {
    // Set before StartUp begins, since that can run through to its end within the next line.
    Current = this;
    StartingUp = StartRoutine(StartUp());
}

// Runs straight through, unless a first profile has to be made.
Routine GameManager::StartUp() {
    // An early end here or below leaves the listeners unbound and the queues unstarted. It is
    // still an ordinary end of the routine, so BeginRun wakes and has to judge the components for
    // itself.
    if (!FindPoolsAndWater())
        co_return;
    if (!Found(co_await CheckForPlayerProfile(), "Failed to start game. Failed to load player profile!"))
        co_return;
    // Settles a first spawn point and proves that the scene has one; TrySpawnShipStart chooses
    // anew.
    if (!Found(FindSpawnInfo(), "No player spawns available! Check for spawns in scene collection."))
        co_return;
    if (!FindSceneManagers())
        co_return;

    AddListeners();
    StartQueues();
}

bool GameManager::FindPoolsAndWater() {
    constexpr std::string_view noPools = "Failed to start game. Object manager failed to initialize!";
    return FindOnTagged(OBJECT_MANAGER, "OBJECT_MANAGER", noPools, noPools) &&
           FindOnTagged(WATER_CONTROLLER, "Water", "Couldn't find the water with tag Water",
                        "Failed to start game, could not find water controller component on water obj!");
}

bool GameManager::FindSceneManagers() {
    // Each argument assigns the slot and then passes on whether it was filled. The AI and bounty
    // managers must sit on this very object, while the weather is found by its tag.
    return Found(AI_MANAGER = Self().Get<BrinkoAIManager>(),
                 "Failed to start game. GameManager needs BrinkoEnemyManager component") &&
           Found(BOUNTY_MANAGER = Self().Get<BountyManager>(),
                 "Failed to start game. GameManager needs BountyManager component") &&
           FindOnTagged(WEATHER_MANAGER, "Weather",
                        "Failed to start game. GameManager can't find weather object with tag 'Weather'.",
                        "Failed to start game. Could not initialize weather manager on camera!");
}

// A run always starts from the profile as it was last written.
RoutineOf<bool> GameManager::CheckForPlayerProfile() {
    // Holds the old profile through the reload, because its name is passed to the very call that
    // loads its successor.
    if (const Held<PlayerProfile> remembered = PlayerProfile::LoadedProfile) {
        PlayerProfile::RefreshSystemProfiles();
        PlayerProfile::LoadProfile(remembered->PlayerName);
        co_return true;
    }
    // Asked before the profile system starts, which may itself make the first profile and so raise
    // the count.
    const bool isFirstProfile = PlayerProfile::GetNumProfiles() == 0;
    co_await PlayerProfile::InitializeProfileSystem();
    if (isFirstProfile && Found(PlayerProfile::LoadedProfile, "Failed to load profile!!"))
        Log::Info("GameManager.CheckForPlayerProfile SAVING PROFILE RESPONSE:  {}", PlayerProfile::SaveProfile());
    co_return PlayerProfile::LoadedProfile != nullptr;
}

void GameManager::AddListeners() {
    OnPauseToggled.Add(this, &GameManager::OnPaused);
    OnWarmupEnd.Add(this, &GameManager::OnEndWarmup);
    OnEnemyKilled.Add(this, &GameManager::OnEnemyKilledCallback);
    OnFriendKilled.Add(this, &GameManager::OnFriendKilledCallback);
    OnPlayerKilled.Add(this, &GameManager::OnPlayerKilledCallback);
    OnDestructableDestroyed.Add(this, &GameManager::OnDestructableDestroyedCallback);
    OnLocaleChange.Add(this, &GameManager::OnLocaleChanged);
    OnKrakenKilled.Add(this, &GameManager::OnKrakenKilledCallback);
    // A jump or a new ship resets the last position, or the next statistics update would take the
    // leap for distance sailed: a teleport of 500 would advance a distance quest by 500.
    OnPlayerTeleported.Add(this, &GameManager::RecordPlayerPosition);
    OnPlayerSpawned.Add(this, &GameManager::RecordPlayerPosition);
}

// StartUp fills the AI and bounty slots only after it has found a profile and a spawn point.
bool GameManager::AllComponentsReady() {
    return OBJECT_MANAGER && BOUNTY_MANAGER && WATER_CONTROLLER && AI_MANAGER;
}

void GameManager::OnFirstFrame() {
    StartRoutine(BeginRun());
}

Routine GameManager::BeginRun() {
    // Making a first profile can hold StartUp over several frames, and until it ends the slots may
    // still be empty.
    co_await StartingUp;
    Log::Info("Scene: {}", Scene::Name());
    Log::Info("****GAME MANAGER****: All Components Ready? {}", BoolText(AllComponentsReady()));
    if (AllComponentsReady()) {
        StartRoutine(PreLoad());
        // The update adds 1 to TotalSessionTime at each call, so the interval has to stay one
        // second.
        InvokePauseable(this, &GameManager::OnRecordStatisticsUpdate, 1, true);
    }
    // Optional. A quarter turn about X lays it flat, 50 above the sea's origin, as a child of this
    // object.
    if (FogOfWarPefab)
        SpawnCopy(*FogOfWarPefab, FogOfWarPosition, FromEuler(90, 0, 0), &Self());
    BrinkoApplicationStateManager::OnApplicationStateChangedEvent.Add(this, &GameManager::OnAppPaused);
}

// StartGame waits for the finished world. Without a HUD or a chunk manager the routine ends
// quietly and no game starts.
Routine GameManager::PreLoad() {
    if (!InGameHUD::Instance || !ChunkManager::Current)
        co_return;
    co_await ChunkManager::Current->BuildWorld();
    StartGame();
}

} // namespace skerrow
