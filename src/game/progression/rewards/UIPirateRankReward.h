#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Label;
class ParticleEmitter;
class ShipItem;
class Sprite;

/// Shows the item won with a new pirate rank. The HUD's queue shows it, and opening it hands the item over.
class UIPirateRankReward : public Component {
    REFLECTED(UIPirateRankReward);

public:
    static constexpr float ParticleSeconds = 3;

    void ShowReward(Ref<ShipItem> reward);
    void PlayRewardParticles(const std::vector<Ref<ParticleEmitter>>& effects);
    void CloseMenu(Callback<> onClosed);

    Ref<Label> LevelText, RewardNameText, RewardInfoText;
    Ref<Sprite> RewardIcon;
    Ref<Button> CloseButton;

protected:
    void OnEnable() override;
};

} // namespace skerrow
