#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class AudioSource;
class Button;
class ClipPlayer;
class FillTween;
class Label;
class Sprite;
class UIBrinkoLeadingText;
class UIGameOverGoldPot;
struct PlayerRunStats;

/// A number of the statistics, which counts itself in with a sound.
class UIPlayerRunStatText : public Component {
    REFLECTED(UIPlayerRunStatText);

public:
    void SetText(int amount);
    virtual Routine ShowText();

    int PreviousStatAmount = 0;
    float WaitTime = 0.5f;
    Ref<Label> TextComp;
    Ref<AudioSource> AudioSourceComp;
    Ref<ClipPlayer> AnimatorComp;

protected:
    void OnCreate() override;
};

/// A number that compares the run with the best and celebrates a new record with a badge and ten gold for the pot.
class UIPlayerRunStatText_Advanced : public UIPlayerRunStatText {
    REFLECTED(UIPlayerRunStatText_Advanced);

public:
    static constexpr int RecordGold = 10;

    Routine ShowText() override;
    Routine MoveGoldText();
    bool IsNewHighscore() const { return NewHighscore; }

    int CurrentStatAmount = 0;
    Ref<Label> GoldText;
    Ref<Sprite> NewScoreSprite;

protected:
    void OnCreate() override;

private:
    bool NewHighscore = false;
};

/// The statistics of the run that has ended beside the best, then Retry and Main menu, and a countdown that retries.
class UIGameStats : public Component {
    REFLECTED(UIGameStats);

public:
    void ShowPreviousStats();
    void ShowCurrentStats();
    UIPlayerRunStatText& SpawnAnimatedText(SceneObject& grid, int amount);
    UIPlayerRunStatText_Advanced& SpawnAdvancedAnimatedText(UIPlayerRunStatText_Advanced& original, SceneObject& parent,
                                                            int previous, int current);
    Routine CurrentStatsRoutine();
    Routine TickTotal();
    void MainMenuClicked();
    void RetryClicked();
    void TweenFillFinished();

    Ref<UIPlayerRunStatText> DefaultStatTextTemplate;
    Ref<UIPlayerRunStatText_Advanced> NewBestStatTextTemplate, NewBestScoreTextTemplate;
    Ref<SceneObject> BestScoreBG;
    Ref<UIBrinkoLeadingText> GoldGainedText, GoodsGainedText, XPGainedText, ShipsKilledText, TowersKilledText,
        BountiesKilledText, DocksKilledText, BoatsKilledText, BuoysKilledText;
    Ref<Label> AllStatsText, CurrentTotalText;
    float FillDuration = 500;
    int CountUpAmount = 10;
    float TimeBetweenTotalTick = 0.1f;
    Ref<SceneObject> CurrentStatsGrid, PreviousStatsGrid;
    Ref<Button> MainMenuButton, RetryButton;
    Ref<SceneObject> TweenBG;
    Ref<skerrow::FillTween> FillTween;
    Ref<SceneObject> FireworkTransform, FireworksParticle;
    Ref<SceneObject> GoldPotGo;
    Ref<UIPlayerRunStatText_Advanced> PreviousTotalText;
    Ref<AudioSource> AudioSourceComp;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetButtons(bool available);
    void Leave(bool retry);

    bool ButtonWasClicked = false;
};

/// Ten gold for each new record after the first game over, up to a hundred, emptied into the purse for an advert.
class UIGameOverGoldPot : public Component {
    REFLECTED(UIGameOverGoldPot);

public:
    static constexpr int MAX_GOLD_AMOUNT = 100;

    void IncreaseGoldAmount(int amount);
    void CheckIfEnoughGoldInPot();
    void UpdateGoldText();
    void CollectGold();
    void SpawnGoldVFX();
    int GoldAmount() const;
    void SetGoldAmount(int amount);
    Vec2 GoldBagPosition() const;

    Ref<Sprite> GoldTexture;
    std::string HasGoldTexture;
    Ref<Label> GoldText;
    Ref<Button> WatchAdButton;
    Ref<skerrow::FillTween> FillTween;
    Event<> OnGoldReached;
    bool CanWatchAd = true;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace skerrow
