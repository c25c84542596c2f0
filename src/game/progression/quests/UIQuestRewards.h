#pragma once

#include "engine/scene/Component.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class Button;
class CurrencyParticle;
class DailyQuest;
class ParticleEmitter;
class ScaleTween;
class Tween;
class TweenDelay;
class UIDailyQuest;
class UIRankRewardController;

/// Shows the reward that a finished daily quest has already paid: the card pops in with a sparkle, its shower
/// follows, and only then may the player close the screen. The HUD's queue shows it.
class UIQuestRewards : public Component {
    REFLECTED(UIQuestRewards);

public:
    static constexpr float ButtonSeconds = 3, SFXSeconds = 1.5f, PopSeconds = 0.3f, PopFrom = 0.25f;
    static constexpr float ShowerSeconds = 10, CurrencyBarSeconds = 0.25f, SparkleOffset = 0.25f;

    Ref<UIDailyQuest> DailyQuestPrefab;
    Ref<Button> CloseButton;
    Ref<SceneObject> QuestSpawn;
    Ref<SceneObject> ButtonEffect;
    Ref<SceneObject> CurrencySpawn;
    E_GAME_SFX OnRewardSFX = E_GAME_SFX::DAILY_QUEST_ACHIEVED;
    Ref<TweenDelay> ButtonDelay, SFXDelay;
    std::vector<Ref<Tween>> RotationTweens;
    Ref<UIRankRewardController> RankRewardControllerPrefab;
    Ref<UIRankRewardController> currentRankParticle;
    Ref<skerrow::ScaleTween> ScaleTween;
    Ref<UIDailyQuest> DailyQuestObject;
    Ref<ParticleEmitter> QuestCompletedEffect;
    Ref<CurrencyParticle> CurrencyParticleComp;

    void ShowMessage(const Held<DailyQuest>& quest);
    void PlayTween(Tween& tween);
    void PlayRewardFX();
    void EnableButton();
    void CloseMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void MakeCard(const Held<DailyQuest>& quest);
    void PlaceSparkles();
    void PlaceCurrencyShower();
    void PlayRankEffect();
    void SetCloseButtonAvailable(bool available);
};

} // namespace skerrow
