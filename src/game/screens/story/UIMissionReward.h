#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Label;
class MissionGiver;
class MissionReward;
class Sprite;
class UIRankRewardController;

/// Hands over a side mission's reward: the giver's portrait, the mission's name and what it paid, with the rank
/// effect when rank was part of it.
class UIMissionReward : public Component {
    REFLECTED(UIMissionReward);

public:
    static constexpr float RankEffectSeconds = 15;
    /// The giver speaks once most of the fanfare has played.
    static constexpr float VoiceAfterFanfare = 0.8f;

    Ref<Sprite> Portrait;
    Ref<Label> NameText;
    Ref<Label> RewardText;
    Ref<UIRankRewardController> PirateRankParticle;
    Ref<Button> CloseButton;

    void Setup(Ref<MissionGiver> inMissionGiver, const std::string& inNameText,
               std::shared_ptr<MissionReward> inReward);
    void CloseMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace skerrow
