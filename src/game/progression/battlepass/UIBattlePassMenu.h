#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "game/progression/battlepass/BattlePassSeason.h"

namespace skerrow {

class Button;
class Grid;
class Label;
class PlayerProfile;
class ProgressBar;
class ScrollView;
class Slider;
class UIBattlePassClaim;
class UIBattlePassTier;

/// The battle pass over the sea: the season's tiers in a scrolling row, the claiming of every tier reached, rank sold
/// for emeralds, and the move to the next season. It pauses the game while it is open.
class UIBattlePassMenu : public Component {
    REFLECTED(UIBattlePassMenu);

public:
    NESTED_ENUM(ClaimRewards, None, FreeReward, PaidReward, BothRewards);

    /// A reached tier that still has something to give.
    struct RewardData {
        ClaimRewards claimRewards = ClaimRewards::None;
        BattlePass::BattlePassTier tierData;
        int index = 0;
        int nextIndex = -1;
    };

    static constexpr float SCROLL_MULT = 1.0f / 15;
    static constexpr int LastTier = BattlePass::BattlePassSeason::TierCount - 1;

    /// Found in the scene, inactive or not, when none is kept.
    static Ref<UIBattlePassMenu> Instance();
    static inline Event<> OnBattlePassMenuClose;

    Ref<skerrow::Grid> Grid;
    Ref<SceneObject> TimerBackground;
    Ref<UIBattlePassClaim> UIClaimTier;
    Ref<Slider> ScrollSlider;
    Ref<skerrow::ProgressBar> ProgressBar;
    Ref<ScrollView> DragScrollView;
    Ref<Button> BuyTierButton, BuyAllTiersButton, BackButton;
    Ref<UIBattlePassTier> Tier;
    Ref<SceneObject> TierExtender;
    Ref<Label> SeasonName, Timer, FinishRank, FinishSeason;
    /// Between completing a season and its end.
    float NewTimerSeconds = 30;
    float ScrollSpeed = 1;

    static Ref<BattlePass::BattlePassSeason> Season() { return BattlePass::BattlePassSeason::Current(); }
    TimeSpan TimerRemaining() const;

    /// Builds the screen for the loaded profile, also for each new season.
    void Initialize();
    void OnFinishRankClick();
    void OnFinishSeasonClick();
    void OnBackClick();

    // For the claim panel.
    void SetTierUI(int index);
    void SetAllTierUI();
    void ClaimNextTier();
    void ClaimAllReward();
    void SetButtonStates(bool value);

    // For the debug console.
    void CheatAddRank(int rank);
    void ClearTiersList() { tiers.clear(); }

    bool GetAvailableRewards(std::vector<RewardData>& rewards) const;
    /// Whether tier i is reached and still has something to give, and what.
    bool CanClaimRewards(int tier, ClaimRewards& claim) const;
    /// Whether the tier lies past the row's left edge as it is scrolled now.
    bool GetIsOnRightSide(int tierIndex) const;
    ClaimRewards GetRewardsToClaim(int tier) const;
    float GetProgressBarValue() const;
    int GetFinishRankPrice() const;
    int GetFinishSeasonPrice() const;
    bool IsAllRanksComplete() const;
    bool IsTimerDone() const;
    void BuyTier(int tierIndex);
    void BuyAllTiers();
    /// Where the row scrolls to for a tier, 0 to 1.
    static float ScrollTarget(int tierIndex);
    const std::vector<Ref<UIBattlePassTier>>& Tiers() const { return tiers; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override { isQuitting = true; }

private:
    void InitScrollView();
    void SetSeasonName();
    void SetPrices();
    void SetFinishRankText(int price);
    void SetFinishSeasonText(int price);
    void SetTimerText();
    void SetProgressBar();
    void SetSeasonTimer(TimeSpan span);
    void ScrollToCurrentTier();
    Routine ScrollToValue(float target);
    void EnableDragging();
    void SetDragColliders(bool enabled);
    void PopulateGrid();
    void UpdateTierRewards();
    void AddRankToRequirement(int tierIndex);
    bool GetShouldStartNextSeason();
    bool InitializeNextSeason();
    void ClaimAllTiers();
    void CheckNextSeason();
    bool HasNextSeason() const;
    bool IsClaimPanelOpen() const;
    void OpenFinishWindow(std::string_view title, int row, int price, void (UIBattlePassMenu::*buy)());
    void BuyCurrentTier() { BuyTier(TierIndex()); }
    int TierIndex() const;
    /// Advances the tier index past every tier that the rank has reached.
    void CatchUpTierIndex();
    void SaveProfile() const;

    static inline Ref<UIBattlePassMenu> instance;
    std::vector<Ref<UIBattlePassTier>> tiers;
    std::vector<RewardData> availableRewards;
    RoutineHandle scrollCoroutine;
    bool isInitialized = false;
    bool isQuitting = false;
};

} // namespace skerrow
