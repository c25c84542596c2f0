#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/ai/bounty/WantedStage.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/pools/PoolIds.h"
#include "game/hud/DeviceMenus.h"
#include "game/hud/NotificationType.h"
#include "game/hud/bars/QuickLabel.h"
#include "game/items/ItemEnums.h"
#include "game/screens/story/BackgroundType.h"
#include "game/ship/SlotType.h"
#include "game/world/map/MapMode.h"
#include <deque>
#include <map>

namespace skerrow {

class AlphaTween;
class BossHealthbarAnimController;
class BountyAnimController;
class Button;
class Camera;
class DailyQuest;
class Grid;
class IBrinkoAI;
class IDamageable;
class Mission;
class MissionGiver;
class MissionReward;
class Panel;
class Picture;
class PlayerPerk;
class ShipItem;
class Sprite;
class UIBossHealthbar;
class UIBountyBar;
class UIBrinkoDragDropItem;
class UICaptainsLog;
class UIDabloonReward;
class UIDabloonUpgradeMenu;
class UIHealthbar;
class UIIntroductionScreen;
class UILifetimeBar;
class UIMenuTab;
class UINotifyDailyQuestProgress;
class UIPiratesCoveMenu;
class UIQuestRewards;
class UIStoryMissionMenu;
class UIStrongholdSpecialButton;
class UIUnlockLocaleButton;
struct ChestRewardsData;
struct Currency;
enum class E_INVENTORY_TYPE : int;

/// Carries whether the ship is now within a shop's range.
using ShopInRangeEvent = Event<bool>;
/// Carries whether the shop is open, and whether its items can be handled.
using ShopToggledEvent = Event<bool, bool>;
/// Carries whether the inventory menu is now open.
using InventoryMenuToggled = Event<bool>;
/// Carries the bounty's name.
using BountyBarFilled = Event<const std::string&>;

/// The root of everything shown over the sea, and the way to the screens that open during a run. docs/hud.md says how
/// to add one. A screen that the HUD lacks is not opened, and does not pause the game.
class InGameHUD : public Component {
    REFLECTED(InGameHUD);

public:
    static constexpr std::string_view CommonGlowColor = Html_Common, CommonGlowColorAnimated = "#FFFFFF";
    static constexpr std::string_view UncommonGlowColor = Html_Uncommon, UncommonGlowColorAnimated = "#00FF27";
    static constexpr std::string_view RareGlowColor = Html_Rare, RareGlowColorAnimated = "#00D1FF";
    static constexpr std::string_view LegendaryGlowColor = Html_Legendary, LegendaryGlowColorAnimated = "#FFB800";

    /// Empty outside the sea scene.
    static inline Ref<InGameHUD> Instance;

    static inline ShopInRangeEvent OnShopInRange;
    static inline ShopToggledEvent OnShopToggled;
    /// Raised by the harbour's inventory as it opens and closes.
    static inline InventoryMenuToggled OnIventoryMenuToggled;
    /// A card of that slot type was picked up (true) or let go.
    static inline Event<bool, E_SLOT_TYPE> OnItemDragStart;
    /// It came over a slot (true) or left one.
    static inline Event<bool, E_SLOT_TYPE> OnItemDraggedOver;
    static inline BountyBarFilled OnBountyBarFilled;

    // The queue of modal screens.

    /// Has the action open its screen when its turn comes, with the game paused. The screen must call
    /// TryShowNextMethod exactly once, when it closes. Only the first entry of a run of screens decides on the music.
    void QueueMethod(Callback<> some, bool pauseMusic);
    /// Opens the next queued screen, or resumes the game after the last.
    void TryShowNextMethod();
    /// Whether a screen is open through the queue, or waiting in it.
    bool IsQueueBusy() const { return IsShowing || !Methods.empty(); }
    /// Whether the first mate may speak up now: the game has run on for a few seconds since a screen last held it,
    /// the helm has been let go for a moment, and no enemy is on the ship, unless the fight has already gone on so long
    /// that its end would keep him waiting too.
    bool IsCalmMoment() const;
    // These four queue their screens.
    void OpenQuestRewards(Held<DailyQuest> quest);
    void OpenPirateRankRewardsMenu(Ref<ShipItem> reward);
    void OpenMissionRewardMenu(Ref<MissionGiver> inMissionGiver, std::string inNameText,
                               std::shared_ptr<MissionReward> inReward);
    void OpenDabloonRewardMenu();

    // Bars over units and floating labels. They appear only with a HUD, and while the player wants damage shown.

    static void RegisterHealthbar(IBrinkoAI* ent);
    /// By the unit's InstanceID.
    static void UnregisterHealthbar(ObjectId id);
    static void RegisterProgressBar(SceneObject& trans, float lifetime, E_POOL_UI progressBar);
    /// By the object's InstanceId.
    static void UnregisterProgressBar(ObjectId id);
    static void ThrowScreenLabel(std::string_view content, Vec3 worldStartPos, E_POOL_LABEL damageText);
    /// The label rides along with the unit while that lives.
    static void ThrowScreenLabel(std::string_view content, IDamageable* parent, E_POOL_LABEL damageText);
    /// Brings bars and labels into line with a changed preference.
    static void UpdateScreenElements();

    // The boss and wanted bars.

    void SetBossNameText(std::string_view text);
    Ref<UIBossHealthbar> SpawnWideHealthbar();
    Ref<UIBossHealthbar> SpawnNarrowHealthbar();
    void ActivateBossHealthBar();
    /// Also destroys the bars.
    void DeactivateBossHealthBar();
    /// Whether a boss's or the hunters' panel stands below the wanted bar, where nothing else may cover it.
    bool IsPanelBelowWantedBarShown() const;
    void UpdateWantedBar(float fillPercent, float period);
    void UpdateWantedIcon(E_WANTED_STAGE wantedStage, bool active);

    // The ability button.

    void FireAbility();
    void StartAbilityCooldown();
    /// Takes the share of the icon that is covered.
    void UpdateCooldown(float time);
    void ToggleCooldownSprite(bool state, float percent);
    void DoneCooldown();
    /// Puts a copy of the template on the ability's icon.
    Ref<SceneObject> SpawnAbilityUI(const SceneObject* prefab);

    // The harbour.

    bool CanOpenShop() const;
    void OpenPlayerInventoryMenu();
    void OpenServicesMenu();
    void GoToServicesMenu(bool saveMusic);
    void GoToShopMenu();
    void OpenInventoryMenu(int index, E_INVENTORY_TYPE inventoryType, bool buyItemsInventory = false);
    void CloseInventoryMenu();
    void OpenBuyItemsMenu();
    void CloseBuyItemsMenu();
    /// Fades the tab menu out, and then resumes the game.
    void CloseTabMenus();
    void RemoveSpecialItemsFromShop(const std::string& itemID);

    // Other screens, which open at once.

    void OpenCartographerMenu();
    void OpenMissionMenu(const std::vector<Held<Mission>>& missions);
    void OpenMissionMenu(const std::vector<Held<Mission>>& missions, const std::string& portraitName, AudioClip clip);
    /// Whether a mission's reward is showing.
    bool MissionMenuActive() const;
    void OpenStoryMenu(E_BACKGROUND_TYPE background);
    void OpenStoryMenu(const std::string& portraitSpriteName, E_BACKGROUND_TYPE background, bool showStoryText,
                       const std::string& customMessage);
    void OpenDabloonMenu(Callback<> onClosedCallback);
    void OpenPiratesCoveMenu(bool shouldShowStoryText, const std::string& hint);
    /// Opens the chest screen, which hands over when it closes: call it from a queued action.
    void ShowRewards(const ChestRewardsData& reward);
    void ShowRewardsFromChestMenu();
    Ref<UIStrongholdSpecialButton> CreateStrongholdSpecialButton(const UIStrongholdSpecialButton& prefab);
    bool IsTutorialShowing() const;

    // The map, the pause screen and the captain's log.

    /// Pauses and clears the screen for the map; false when it may not open now.
    bool PreOpenMap();
    void OpenMap(E_MAP_MODE mapMode);
    void OpenMapToPosition(Vec3 position, E_MAP_MODE mapMode);
    void CloseMap();
    void ToggleMap();
    void TogglePause();
    void PauseGame();
    void NotifiyCaptainsLog(E_NOTIFICATION_TYPE notificationType);
    void ToggleCaptainsLog();
    bool IsShowingCaptainsLog() const;

    // Showing and hiding pieces.

    void ToggleHUD(bool state);
    bool IsHUDActive() const;
    void ReturnToGameHUD();
    Ref<SceneObject> GetTopHud() const { return HudInfo; }
    void ToggleHudInfoState(bool state);
    void ToggleBountyBar(bool state);
    void ToggleMapButtonState(bool state);
    void ToggleBiomeButtonState();
    void ToggleShipTurnButtons(bool state);
    void ToggleContainers(bool state);
    /// The map button, the ship's figures and the turn buttons, which a page over the sea hides while it is open.
    void ToggleSailingControls(bool state);
    /// The sailing controls and the HUD's own panel with them, for a page that takes the whole screen.
    void ToggleSailingHUD(bool state);
    void ShowPirateRankBtn();
    void ShowCurrencyBar(float time);
    /// Every item slot, inactive ones included.
    std::vector<Ref<UIBrinkoDragDropItem>> ItemSlots() const;
    Ref<SceneObject> FollowButtonsContainer() const { return FollowBtnsContainer; }

    // Glows and showers of rewards.

    static void SetGlowSpriteColors(E_ITEM_RARITY rarity, Color& glowColor, Color& animatedGlowColor);
    void SpawnCurrencyParticles(const Currency& currency);
    void SpawnCurrencyParticlesOnMe(const Currency& currency, const SceneObject& myTransform);
    void SpawnGoodsParticleOnMe(int quantity, const SceneObject& spawnTransform);
    /// Without an object, in the middle of the screen.
    void SpawnDabloonsParticle(int quantity, const SceneObject* spawnTransform = nullptr);

    // For the test buttons of development runs.

    void KillAllEnemyShips();
    void IncreaseBounty();
    void DamageShip();
    void GodMode();
    void SpawnChest() {}

    // The screens. Those that content leaves unset are found among the children.
    Ref<Panel> Panel_OpenChest;
    Ref<UIMenuTab> MenuTab;
    Ref<Panel> Panel_ShopMenu;
    /// Set by the tab menu when it builds its pages.
    Ref<Panel> Panel_ItemMenu;
    Ref<Panel> Panel_Options;
    Ref<Panel> Panel_EndGame;
    Ref<Panel> Panel_Stats;
    Ref<UIQuestRewards> Panel_QuestRewards;
    Ref<UIDabloonUpgradeMenu> Panel_DabloonMenu;
    Ref<UIPiratesCoveMenu> Panel_PiratesCoveMenu;
    Ref<UIStoryMissionMenu> Panel_StoryMissionMenu;
    Ref<UIDabloonReward> panel_DabloonRewards;
    Ref<UICaptainsLog> CaptainsLog;
    Ref<UINotifyDailyQuestProgress> DailyQuestHud;
    Ref<UIUnlockLocaleButton> UnlockLocaleButton;

    // Templates.
    DeviceMenus DeviceMenusToSpawn;
    Ref<UIIntroductionScreen> IntroductionScreenPrefab;
    Ref<UIBossHealthbar> WideBossHealthbarPrefab;
    Ref<UIBossHealthbar> NarrowBossHealthbarPrefab;

    // What stays on screen while sailing.
    Ref<Panel> Panel_HUD;
    Ref<Camera> UICam;
    Ref<Camera> UI3DCam;
    Ref<BossHealthbarAnimController> BossHealthbarAnimator;
    Ref<BountyAnimController> HuntersPanel;
    Ref<SceneObject> HudInfo;
    Ref<SceneObject> HUD_WantedBar;
    Ref<SceneObject> FollowBtnsContainer;
    Ref<Grid> SpecialButtonGrid;
    Ref<SceneObject> MinimapHolderGo;
    Ref<SceneObject> ShipWheelsGo;
    Ref<SceneObject> Btn_TurnLeft;
    Ref<SceneObject> Btn_TurnRight;
    Ref<SceneObject> Btn_PirateRank;
    Ref<Button> AbilityEventTrigger;
    Ref<Picture> AbilityTexture;
    Ref<Sprite> AbilityCooldown;
    Ref<SceneObject> AbilityGlow;
    Ref<AlphaTween> AbilityGlowAlphaTween;
    Ref<SceneObject> BountyContainer;
    Ref<UIBountyBar> BountyBar;
    Ref<Sprite> WantedSprite;
    Ref<SceneObject> WantedSpritesParent;
    /// Has one child for each E_PERK_TYPE, in that order.
    Ref<Grid> PerkContainer;
    Ref<SceneObject> HealthbarContainer;
    Ref<SceneObject> LabelContainer;
    /// Shown only in development runs.
    Ref<SceneObject> TestButtons;

    /// How far above its unit a bar hangs, in interface units.
    float HealthbarHeight = 3;
    float HealthShieldBarTweenTime = 0.5f;
    bool IsShopInRange = false;

    std::map<ObjectId, Ref<UIHealthbar>> EntityHealthBars;
    std::map<ObjectId, Ref<UILifetimeBar>> EntityLifetimeBars;
    std::vector<QuickLabel> ScreenQuickLabels;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    static bool IsOpen(const Component* screen) { return screen && screen->Self().IsActiveInScene(); }

    void FindScreens();
    void HideScreens();
    void ScaleTouchThresholds() const;
    void OnPlayerSpawned();
    void OnWarmupBegin();
    void OnEndPlay();
    void OnPerkRegistered(PlayerPerk& perk);
    void OnPerkUnregistered(PlayerPerk& perk);
    void EnablePirateRank();
    void FinishClosingTabMenus();

    Routine HandleMethods(bool pauseMusic);
    Routine ShowMethod();
    /// If so, it is the menu's closing that resumes the game and its music: the music takes no order behind it.
    bool IsTabMenuActive() const;

    /// Times, on the running clock, how long the helm and the guns have been still.
    void WatchTheDeck();
    void MoveHealthbars();
    void MoveLifetimeBars();
    void MoveScreenLabels();
    static Ref<UIBrinkoLabel> LaunchLabel(std::string_view content, QuickLabel flight, E_POOL_LABEL kind);

    std::deque<Callback<>> Methods;
    /// The walk-round of a new captain while it lasts. Lessons ask every second whether it shows, and the HUD's tree
    /// is too large to search so often.
    Ref<UIIntroductionScreen> IntroductionScreen;
    // Unpaused seconds since the player last steered, since the last fight ended, and of the fight now on. A run
    // starts at rest.
    static constexpr float LongAgo = 60;
    float SecondsOffHelm = LongAgo;
    float SecondsOutOfFight = LongAgo;
    float SecondsInFight = 0;
    /// Unpaused seconds since a screen last held the game, such as a chest, a reward or another window of advice.
    float SecondsSincePause = LongAgo;
    /// A queued screen is open and has not handed over yet.
    bool IsShowing = false;
    /// The run of the queue, which brackets its screens with the pause. Cleared by the run itself just before it
    /// resumes the game, so that a screen queued by whatever listens to the resumption starts a new run.
    RoutineHandle MethodRoutine;
    /// The run is being started: its first screen may queue another as it opens, before the handle is kept.
    bool IsStartingMethodRoutine = false;
};

} // namespace skerrow
