#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Component.h"
#include "game/ai/bounty/WantedStage.h"
#include "game/core/data/SpawnStartInfo.h"
#include "game/core/data/TimedActions.h"

namespace skerrow {

class BountyManager;
class BrinkoAIManager;
class BrinkoFriend;
class BrinkoMapManager;
class BrinkoObjectManager;
class BrinkoWaterController;
class BrinkoWeatherManager;
class EntityActivationTrigger;
class IBrinkoAI;
class IDestructable;
class Ship;
class ShopAccessVolume;
struct SavedFriendlyAIData;

/// Carries whether the game is now paused, and an id to yield to, which is always -1.
using GamePauseEvent = Event<bool, int>;
using BountyKilledEvent = Event<E_WANTED_STAGE>;
using LocaleChangeEvent = Event<E_WORLD_LOCALE>;
/// The flag of these two says whether the kill pays rewards.
using EnemyKilledEvent = Event<IBrinkoAI&, bool>;
using DestructableDestroyedEvent = Event<IDestructable&, bool>;
using FriendKilledEvent = Event<BrinkoFriend&>;
/// Carries half of the ship's jump, along x and z.
using PlayerTeleportEvent = Event<Vec2>;
/// Carries whether the gain filled the level.
using XPUpdatedEvent = Event<bool>;

/// Runs the sea scene: it starts, pauses and ends a run, spawns the ship, pays for kills, and is where the scene's
/// other parts find each other. Its object comes first in the scene, so that every other create hook can use it.
class GameManager : public Component {
    REFLECTED(GameManager);

public:
    /// The state stays RUNNING during a pause.
    NESTED_ENUM(GameState, HOME, PREBEGIN, MENU, PAUSE, RUNNING, POSTEND);

    static inline const std::string StartingShipID = "Starter";

    static inline Ref<BrinkoObjectManager> OBJECT_MANAGER;
    static inline Ref<BrinkoAIManager> AI_MANAGER;
    static inline Ref<BrinkoWeatherManager> WEATHER_MANAGER;
    static inline Ref<BountyManager> BOUNTY_MANAGER;
    static inline Ref<BrinkoWaterController> WATER_CONTROLLER;
    static inline Ref<BrinkoMapManager> MAP_MANAGER;
    static inline Ref<EntityActivationTrigger> ACTIVATION_TRIGGER;

    /// Outlasts scenes, so a choice holds for later runs.
    static inline SpawnStartInfo SpawnStartData = Resettable(SpawnStartData);
    /// Cleared while an item waits for a touch in the world.
    static inline bool CanDetectWorldInput = Resettable(CanDetectWorldInput, true);

    // The game-wide events. All of their listeners are removed before the sea scene is left.
    static inline GamePauseEvent OnPauseToggled;
    /// Also raised for a new ship in the middle of a run.
    static inline Event<> OnBeginPlay;
    static inline Event<> OnEndPlay;
    static inline Event<> OnWarmupBegin;
    static inline Event<> OnWarmupEnd;
    static inline Event<> OnGameSettingsChanged;
    static inline BountyKilledEvent OnBountyKilled;
    static inline Event<> OnBossAggroed;
    static inline Event<> OnBossUnaggroed;
    static inline Event<> OnExitWaterEvent;
    /// The water starts to blend to the locale, and raises OnLocaleChange when it has.
    static inline LocaleChangeEvent OnPreLocaleChange;
    static inline LocaleChangeEvent OnLocaleChange;
    static inline EnemyKilledEvent OnEnemyKilled;
    static inline FriendKilledEvent OnFriendSpawned;
    static inline FriendKilledEvent OnFriendKilled;
    static inline Event<> OnPlayerSpawned;
    static inline DestructableDestroyedEvent OnDestructableDestroyed;
    static inline Event<> OnKrakenKilled;
    /// The ship is at zero health, and may yet get a second life.
    static inline Event<> OnPrePlayerKilled;
    static inline Event<> OnPlayerKilled;
    static inline Event<> OnPrePlayerTeleport;
    static inline PlayerTeleportEvent OnPlayerTeleported;
    static inline Event<> OnPostPlayerTeleported;
    static inline Event<> OnPointsUpdated;
    static inline XPUpdatedEvent OnXPUpdated;
    static inline Event<> OnPlayerDidLevelUp;
    static inline Event<> OnShipPurchased;

    /// Empty outside the sea scene.
    static Ref<GameManager> Instance() { return Current; }

    // All false outside the sea scene.
    static bool GameIsPaused() { return Current && Current->Paused; }
    static bool GameHasStarted() { return Current && Current->RunStarted; }
    /// True from the scene's start until the warm-up ends.
    static bool IsWarmupMode() { return Current && Current->WarmingUp; }
    static bool HasGameEnded() { return Current && Current->CurrentGameState == GameState::POSTEND; }

    /// Outside the sea scene there is none, unless the template of the profile's ship will do.
    static Ref<Ship> GetPlayer(bool getInResources = false);
    static bool IsPlayerAlive();
    /// Also hands out the ship, alive or not.
    static bool IsPlayerAlive(Ref<Ship>& ship);
    static Vec3 GetPlayerPosition();

    /// Pausing saves. Does nothing outside the sea scene.
    static void TogglePause(bool pauseState = true);
    /// `co_await GameManager::WhilePaused();` goes straight on when the game is running.
    static auto WhilePaused() {
        return Until([] { return !GameIsPaused(); });
    }
    /// Ends after that much unpaused play.
    static Routine PlaySeconds(float duration);
    /// Calls back after that much unpaused play, at once for 0, and never if the run ends first.
    RoutineHandle DoCooldown(Callback<> onFinished, float duration);

    void StartGame();
    void EndGame();
    void RestartGame();
    void QuitGame();
    static void ResetGameProperties();

    bool FindSpawnInfo();
    bool FindSpawnInfoFromLighthouse();
    /// Puts the ship and its saved friends in the world, at the chosen start.
    Routine TrySpawnShipStart();
    /// Makes the profile's ship, in place of the one in play if there is one.
    Ref<Ship> RespawnShip();
    static void ChangeShips();
    /// Where a new ship of this radius can take over from the one in play.
    Vec3 GetSpawnPoint(float radius) const;
    static void CreateActivationTrigger();

    static void SpawnSavedFriendly(const SavedFriendlyAIData& saved);
    /// Spawns a unit of the same kind and adds it to the profile. It stays out of play during the delay.
    static void SpawnSavedFriendly(const BrinkoFriend& kind, int numLives, const std::string& id,
                                   float activationDelay = 0);
    static std::vector<Vec3> FindAvailableSpawnPositions();

    bool CanChangeLocale(E_WORLD_LOCALE locale) const { return locale != CurrentLocale; }
    void ChangeLocale(E_WORLD_LOCALE locale);
    /// Completes the daily quests that ask for a visit to the current locale.
    void CheckLocaleQuest() const;

    float ShipWarmupSpeed = 2;
    float TimeForWarmupMode = 30;
    /// How far reward coins scatter, by their count / 60.
    Curve CoinSpawnCurve;
    Ref<SceneObject> FogOfWarPefab;

    /// The shop that the ship is inside.
    Ref<ShopAccessVolume> CurrentShop;
    float WarmupModeTimer = 0;
    Ref<Ship> PLAYER;
    GameState CurrentGameState = GameState::HOME;
    bool IsBossCampAggroed = false;
    bool IsFightingFinalBoss = false;
    TimedActionQueue BrinkoInvokes_Pauseable;
    TimedActionQueue BrinkoInvokes_Unpauseable;
    /// Entries of either queue that pay the player, made at once should the run end first.
    std::vector<TimedAction> WaitingPayments;
    /// Unpaused seconds in this scene.
    float TotalSessionTime = 0;
    float DistanceTraveled = 0;
    E_WORLD_LOCALE CurrentLocale = E_WORLD_LOCALE::NONE;
    E_WORLD_LOCALE TargetLocale = E_WORLD_LOCALE::NONE;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnQuit() override;

    /// Finds the rest of the scene and the profile, and starts the queues.
    virtual Routine StartUp();
    void StartQueues();

private:
    bool FindPoolsAndWater();
    bool FindSceneManagers();
    static RoutineOf<bool> CheckForPlayerProfile();
    void AddListeners();
    static bool AllComponentsReady();
    Routine BeginRun();
    Routine PreLoad();
    Routine RunPauseableQueue();
    Routine RunUnpauseableQueue();
    Routine LeaveSea(void (*loadNextScene)());

    static void SaveRun(bool withMissions);
    static void PayWhatIsOwed();
    void OnPaused(bool isPaused, int yieldTo);
    void OnAppPaused(bool isUserInApplication, int durationOutOfApplication);
    void OnEndWarmup();
    void OnPlayerKilledCallback();
    Routine DeathRoutine();

    void RetirePlayerFor(const Ship& successor);
    /// The units that sailed with the retired ship, friends and summons, sail on with her successor.
    static void HandOverUnits(const Ship& retired, Ship& successor);
    void OnFriendKilledCallback(BrinkoFriend& unit);
    void OnEnemyKilledCallback(IBrinkoAI& unit, bool giveRewards);
    void OnDestructableDestroyedCallback(IDestructable& prop, bool giveRewards);
    void OnKrakenKilledCallback();
    Routine SpawnCoins(Vec3 position, int count);
    void OnLocaleChanged(E_WORLD_LOCALE locale);
    void ShowLocaleNotificationText(E_WORLD_LOCALE locale);
    void OnRecordStatisticsUpdate();
    void RecordPlayerPosition();

    static inline Ref<GameManager> Current;

    RoutineHandle StartingUp;
    bool Paused = false;
    bool RunStarted = false;
    bool WarmingUp = true;
    bool Leaving = false;
};

} // namespace skerrow
