#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Arrangement;
class BrinkoFriend;
class BrinkoWarpText;
class Label;
class ShipCard_Helper;
class UICenterOnChild;
class UICompareShipStats;
class UIConfirmationWindow_Ship;
class UIControllerScroll;
class UIHelperPurchased;
class UIShipRotate;

/// The mercenary shop's carousel: one mercenary at a time, its numbers against the player's ship, and the hire.
class UIHelperInspection : public Component {
    REFLECTED(UIHelperInspection);

public:
    static constexpr float CentreDelay = 0.05f;
    /// The gold row stands this much lower when it is the only one.
    static constexpr float LoneGoldRowHeight = -3.3f;
    /// What the speed arrow compares against the ship for a quick mercenary.
    static constexpr float FastSpeed = 100;

    Ref<SceneObject> ShipTemplate;
    float ShipScale = 400;
    Ref<SceneObject> HelperParent;
    Ref<BrinkoWarpText> NameText;
    Ref<Label> DescriptionText, ShipSizeText;
    Ref<UICompareShipStats> HealthStats, ArmorStats, SpeedStats;
    Ref<Label> GoldText, EmeraldText, SapphireText, RubyText, DiamondText;
    Ref<UIHelperPurchased> HelperPurchasedMenu;
    Ref<Arrangement> ShipGrid, CostGrid;
    Ref<UICenterOnChild> CenterOnChild;
    Ref<UIShipRotate> RotateShipComponent;
    Ref<SceneObject> WeaponDisplayHolder;
    std::vector<Ref<BrinkoFriend>> Helpers;
    std::vector<Ref<ShipCard_Helper>> Cards;
    int CenteredIndex = 0;

    /// Builds the carousel from the shop's cards; once, before the inspection first opens.
    void SpawnTemplates();
    void OnScrollHorizontal(int step);
    void GoToPrevShip();
    void GoToNextShip();
    void OpenAndCenterOnShip(int index);
    void DelayedCenter();
    static void SetCostText(Label* label, int amount);
    void PurchaseShip();
    void ShowPurchaseReward();
    void SpawnHelper();

protected:
    void OnCreate() override;

private:
    void CompareWithPlayer(const BrinkoFriend& helper);
    void OnHireConfirmed();
    bool IsValidIndex() const;
    int NumHelpers() const;
    /// Shrinks the mercenary shown at the index, once, until she stays inside the stage's frame at every heading
    /// that the turntable gives her.
    void FitShownModel(int index);

    Ref<UIControllerScroll> ControllerScroll;
    Ref<UIConfirmationWindow_Ship> PurchaseWindow;
    bool HasSpawnedTemplates = false;
    std::vector<bool> ModelsFitted;
};

} // namespace skerrow
