#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace skerrow {

class AudioSource;
class Button;
class CurrencyParticle;
class DailyQuest;
class Label;
class RotationTween;
class Sprite;
class Tween;

/// One text of a quest card, inked in one colour while the quest is open and another once it is done.
struct QuestTextInfo {
    RECORD(QuestTextInfo);

    Ref<Label> QuestText;
    Color DefaultColor = Color::White;
    Color CompletedColor{0.6f, 0.6f, 0.6f, 1};

    void SetText(std::string_view text, bool isCompleted);
    /// 15 until the label has been laid out.
    int CharacterCount() const;
    void SetActive(bool active);
};

/// A daily quest's card: what to do, how far along it is, what it pays and how many days are left.
class UIDailyQuest : public Component {
    REFLECTED(UIDailyQuest);

public:
    Ref<Button> KillQuestButton;
    Ref<Sprite> Icon;
    Ref<Sprite> CounterBG;
    Ref<SceneObject> QuestKilledHeader, QuestCompleteHeader;
    Ref<Sprite> QuestCompleteShadow;
    float QuestCompletedAlpha = 0.5f;
    Ref<SceneObject> QuestMesh;
    Ref<AudioSource> AudioSourceComponent;
    int CharSpacing = 1, CharSpacingLots = 1, MaxChars = 9, MinSpacing = 30;
    /// Shown on the quest's last day, in place of the day pips.
    Ref<SceneObject> ExpiresSoonTextGo;
    QuestTextInfo TimeRemainingInfo, ObjectiveInfo, CounterInfo, RewardAmountInfo;
    /// Holds the card's turning decorations.
    Ref<SceneObject> WingHolder;
    Held<DailyQuest> Quest;
    /// Reveals the card.
    Ref<Tween> TweenRotationComponent;

    int RewardAmount() const;
    void ShowDailyQuest(int idx, float tweenDelay);
    void UpdateQuestInfo();
    void UpdateQuestAsKilled();
    void UpdateCompletedQuest(const Held<DailyQuest>& quest);
    void KillQuest();
    std::string GetRewardText() const;
    std::string GetTimeRemainingText() const;
    bool IsExpiringSoon() const;
    static std::string GetHTMLSpriteText(int spriteIndex);
    std::vector<Ref<Tween>> GetRotationTweens() const;
    void SetCounterWidth();
    /// For a currency reward, a pooled shower of it; null for any other.
    Ref<CurrencyParticle> GetCurrencyParticle() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void SetIcon();
    /// The dimmed texts, icon and shadow of a quest that is finished or was ended early.
    void ShowAsEnded();
    void EndQuest();
    Routine PlayRevealSound(float seconds);
    /// The whole days from the quest's first day to its last, and to today.
    int TotalDays() const;
    int DaysGone() const;
};

} // namespace skerrow
