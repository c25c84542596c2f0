#pragma once

#include "engine/scene/Component.h"
#include "game/profile/Currency.h"
#include "game/ship/SlotType.h"

namespace skerrow {

class Arrangement;
class BrinkoWarpText;
class Label;
class PadlockAnimController;
class Ship;
class ShipCameraAnimController;
class ShipCard;
class ShipFrameData;
class Sprite;
class UICenterOnChild;
class UICompareShipStats;
class UIConfirmationWindow_Ship;
class UIControllerScroll;
class UIMenuTab;
class UIShipAbilityStats;
struct AbilityStatInfo;

/// The ship page's second screen: one ship at a time with its ability, slots, numbers and price, and what the player
/// can do with it: nothing while sailing it, sail it, or buy it.
class UIShipInspection : public Component {
    REFLECTED(UIShipInspection);

public:
    /// Before the carousel moves to the ship, so that the screen has laid itself out.
    static constexpr float CentreDelay = 0.1f;

    Ref<ShipCameraAnimController> ShipCamera;
    /// One for each band of levels.
    std::vector<Ref<ShipFrameData>> ShipFrames;
    Ref<Sprite> FrameSprite;
    Ref<BrinkoWarpText> NameText;
    Ref<Label> DescriptionText, AbilityNameText, AbilityDescriptionText, ShipSizeText;
    Ref<Label> GoldText, EmeraldText, SapphireText, RubyText, DiamondText;
    Ref<Arrangement> CurrencyGrid;
    Ref<UICompareShipStats> HealthStat, ArmorStat, SpeedStat;
    Ref<Arrangement> AbilityStatsGrid;
    Ref<UIShipAbilityStats> AbilityStatsToSpawn;
    Ref<Sprite> SlotTemplate;
    Ref<Arrangement> PassiveSlotsGrid, ActiveSlotsGrid, SummonSlotsGrid;
    /// Child i is the model of the card of index i.
    Ref<UICenterOnChild> CenterOnChild;
    /// What holds each model in the carousel.
    Ref<SceneObject> ShipHolderTemplate;
    Ref<SceneObject> CostParent;
    Ref<SceneObject> LockParent;
    Ref<PadlockAnimController> PadLockTemplate;
    Ref<SceneObject> LockedPadlock, LockedChainSpries, LockedWithinLevel, LockedOutOfLevel, UnlockedCurrentShip,
        UnlockedSelectShip;
    Ref<Label> PurchaseWithCurrencyText, OutOfLevelText;
    Ref<Ship> CenteredShip;
    int CurrentIndex = 0;
    std::vector<Ref<ShipCard>> Cards;
    Ref<UIMenuTab> TabMenu;
    Ref<PadlockAnimController> PadLock;

    void Init(int index);
    void UpdateCenteredShip() { Init(CurrentIndex); }
    void OnScrollHorizontal(int step);
    void GoToPrevShip();
    void GoToNextShip();
    Ref<Ship> FindShipByIndex(int index);
    void CenterOnIndex();
    static void SetCostText(Label* label, int amount);
    void SetupSlotInfo();
    void SpawnSlotsOnGridWithTag(Arrangement* grid, E_SLOT_TYPE slotType);
    void DisplayAbilityStats(const std::vector<AbilityStatInfo>& stats);
    bool CanPurchaseShipAtLevel();
    static bool HasEnoughGoldToPurchase(Currency cost);
    static bool HasEnoughGemsToPurchase(Currency cost);
    void PurchaseShipWithGold();
    void SelectShip();
    void UpdateShipPurchaseStatus();
    void OnShipPurchasedCallback();
    void ToggleLockSprites(bool state);
    void TogglePurchaseButtons(bool state);
    void PlayCameraAnimation();
    void CloseMenu();
    void SetTabMenu(UIMenuTab* tabMenu);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SpawnShipModels();
    void FocusOnAction();
    int NumShips() const;
    void OnPurchaseConfirmed();
    void OnPurchaseCancelled();

    Ref<UIControllerScroll> ControllerScroll;
    Ref<UIConfirmationWindow_Ship> PurchaseWindow;
};

} // namespace skerrow
