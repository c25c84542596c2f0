#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/items/ItemEnums.h"
#include "game/profile/Currency.h"
#include "game/progression/wheel/GenerateBrinkoPrizes.h"

namespace skerrow {

class AudioSource;
class BrinkoPrizeWheelHinge;
class BrinkoPrizeWheelPart;
class BrinkoPrizeWheelStriker;
class Button;
class Label;
class ParticleEmitter;
class Sprite;

/// The price of upgrading the wheel to a rarity.
struct UpgradeCostData {
    RECORD(UpgradeCostData);

    E_ITEM_RARITY Rarity = E_ITEM_RARITY::UNCOMMON;
    Currency Cost;
    Ref<Sprite> SpriteGo;
};

/// The prize wheel's screen: eight segments under a striker, spun with the day's free spin or one earned by an
/// advert. The wheel coasts to a stop, centres on the segment under the striker, pays its prize and draws a new one.
/// For a price the wheel turns one rarity richer for a day.
class UISpinToWin : public Component {
    REFLECTED(UISpinToWin);

public:
    static constexpr const char* TemplatePath = "UI/Screens/Screen_SpinToWin";

    static void OpenWindow();

    Ref<Button> WatchAdButton, SpinButton, UpgradeButton, CloseButton;
    Ref<Label> WheelRarityText, UpgradeWheelRarityText, UpgradeCostText, TimerText;
    Ref<SceneObject> TimerHolder;
    std::vector<UpgradeCostData> UpgradeData;
    Ref<Sprite> WheelSprite;
    std::vector<std::string> WheelRaritySprites;
    Ref<Sprite> NamePlateSprite;
    std::vector<std::string> NamePlateRaritySprites;
    Ref<SceneObject> WheelPartHolder;
    Ref<BrinkoPrizeWheelPart> WheelPartToSpawn;
    Ref<SceneObject> PegHolder;
    Ref<SceneObject> PegToSpawn;
    Ref<BrinkoPrizeWheelHinge> WheelHinge;
    /// Degrees a second that the motor drives the wheel at.
    float SpinSpeed = 900;
    float TimeBetweenNewPrize = 0.35f;
    FloatRange MotorDelayRange{2, 3};
    FloatRange TimeToEndDragRange{2, 3};
    float EndDrag = 1;
    /// Degrees a second below which the wheel counts as stopped.
    float MaxSpeed = 0.15f;
    float ResetToCenterSpeed = 0.1f;
    Ref<SceneObject> SelectedPrizeBG;
    Ref<BrinkoPrizeWheelPart> SelectedPrizePart;
    Ref<SceneObject> LookTransform;
    Ref<AudioSource> UpgradeSound;
    Ref<ParticleEmitter> UpgradeParticle;
    /// Plays over the wheel while it pays.
    Ref<ParticleEmitter> WinParticle;

    DateTime ExpireDate;
    std::vector<Ref<BrinkoPrizeWheelPart>> WheelParts;
    GenerateBrinkoPrizes PrizeGenerator;
    Ref<BrinkoPrizeWheelStriker> Striker;
    E_ITEM_RARITY WheelRarity = E_ITEM_RARITY::COMMON;
    bool IsSpinning = false;
    bool IsWheelBuilding = false;
    /// Cuts the running upgrade down to five seconds.
    bool TimerFastForward = false;

    TimeSpan Timer() const;
    /// "hh:mm:ss", counting whole hours.
    std::string TimerFormatted() const;
    bool ShouldDowngradeWheel() const;

    void GetSpin();
    void StartSpin();
    void UpgradeWheelRarity();
    void HideWindow();
    void ShowSpinButton();
    void ShowWatchAdButton();
    void BuildWheelFromProfile();
    void DowngradeWheelRarity();
    /// The prize of every segment, in segment order.
    std::vector<Held<BrinkoPrize>> SegmentPrizes() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Routine Spin();
    Routine ResetToMiddle();
    Routine GivePrizeFromWheel();
    Routine GeneratePrizes(E_ITEM_RARITY rarity);
    void ClearWheel();
    Ref<BrinkoPrizeWheelPart> AddSegment(int index);
    void AddPeg(int index);
    void RefreshWheelParts();
    void ShowRaritySprites();
    void ShowUpgradeCost();
    const UpgradeCostData* CostOf(E_ITEM_RARITY rarity) const;
    void StorePrizes();
    void OnUpgradeConfirmed();
    void OnUpgradeCancelled();
    static void BlockInput(bool blocked);

    Currency PendingCost;
};

} // namespace skerrow
