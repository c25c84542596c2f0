#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoAIEntity;
class Button;
class IBrinkoAI;
class Label;
class ScaleTween;
class Sprite;
class FillTween;

/// Guides a new player through the first run's start: the clock stands still while each press of its button lights
/// up one more part of the HUD with a note, and the game goes on after the last.
class UIIntroductionScreen : public Component {
    REFLECTED(UIIntroductionScreen);

public:
    /// One step: a highlight that grows over a part of the HUD, a bubble beside it and the explanation.
    struct IntroData {
        RECORD(IntroData);

        Ref<ScaleTween> Mask;
        Ref<ScaleTween> ToolTip;
        std::string Information;
        bool ShowPortrait = false;

        void Initialize(float tweenDuration);
        void Show(Label& text) const;
        void Close() const;
    };

    /// Shown before the first step, when there is one.
    std::string IntroductionText;
    float TweenDuration = 0.5f;
    Ref<Label> InformationText;
    /// Holds a step whenever there is no opening text.
    std::vector<IntroData> Data;
    Ref<SceneObject> PortraitWindow;
    /// Bound on the template to ShowSlots, RemoveSlots and ResumeGame.
    Event<> OnOpened;
    Event<> OnClosed;
    Ref<Button> ButtonComp;
    /// -1 while the opening text shows.
    int Index = 0;

    void ShowNextData();
    void ShowSlots();
    void RemoveSlots();
    void ResumeGame();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine Open();

    bool Resumed = false;
};

/// A fixed run of pictures that pop in one by one, closed by its button or when its timer bar runs out.
class UITutorialScreen : public Component {
    REFLECTED(UITutorialScreen);

public:
    Ref<FillTween> TweenFillComp;
    float TweenFillDuration = 5;
    Ref<Button> OkayButton;
    Ref<Button> HideButton;
    Ref<Label> HideText;
    Ref<Sprite> EyeballSprite;
    std::string EyeballOpenSpriteName = "Eye_Open";
    std::string EyeballCloseSpriteName = "Eye_Close";
    std::vector<Ref<ScaleTween>> Tweens;

    void CloseTutorial();
    void ToggleShowTutorial();
    void SetEyeballSprite();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine Open();

    bool Closed = false;
};

/// A marker of the tutorial waters that turns into a loot boat.
class SpawnTutorialLootEntity : public Component {
    REFLECTED(SpawnTutorialLootEntity);

public:
    Ref<BrinkoAIEntity> EntityToSpawn;
    Ref<BrinkoAIEntity> SpawnedEntity;

    IBrinkoAI* SpawnGoldBoat();
    void ShowMessage();
};

} // namespace skerrow
