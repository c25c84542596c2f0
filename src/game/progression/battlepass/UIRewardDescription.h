#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "game/progression/battlepass/BattlePassSeason.h"

namespace skerrow {

class BrinkoWarpText;
class Button;
class Label;
class Sprite;
class UIBattlePassTier;

/// Tells what one reward of the battle pass is, and how far the player is from it.
class UIRewardDescription : public Component {
    REFLECTED(UIRewardDescription);

public:
    static constexpr std::string_view TemplatePath = "UI/Screens/Screen_RewardDescription";

    Ref<Button> confirmButton, ViewItemCardButton;
    int descBGWidthPadding = 60, descBGHeightPadding = 40;
    Ref<Sprite> descriptionBGSprite;
    Ref<Label> descriptionText, nameCountText;
    Ref<Sprite> rewardSprite, quantityBGSprite;
    Ref<Label> quantityText;
    Ref<BrinkoWarpText> bannerText;
    Callback<> OnCloseWindow;
    std::string rewardID;

    static Ref<UIRewardDescription> OpenWindow(BattlePass::BattlePassTier tier, bool isPaid);
    void SetBannerText(int tierIndex, bool isPaid);
    void SetSubBannerText(BattlePass::BattlePassTierReward& reward);
    void SetDescription(BattlePass::BattlePassTierReward& reward, int tierIndex, bool isPaid);
    void SetDescriptionBGSize();
    void ViewItemCard();
    void CloseWindow();

protected:
    void OnCreate() override;
};

/// A reward of a tier's row, which opens its description when tapped.
class UIRewardButton : public Component {
    REFLECTED(UIRewardButton);

public:
    NESTED_ENUM(RewardPrice, Null, Free, Paid);

    Ref<UIBattlePassTier> tier;
    Ref<Button> button;
    RewardPrice price = RewardPrice::Null;

    void SetDescriptionBox();

protected:
    void OnCreate() override;
};

} // namespace skerrow
