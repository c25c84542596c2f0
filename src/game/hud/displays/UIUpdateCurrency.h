#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/interaction/PointerListener.h"

namespace skerrow {

class ClipPlayer;
class Label;

/// Shows the player's goods and five currencies.
class UIUpdateCurrency : public Component, public PointerListener {
    REFLECTED(UIUpdateCurrency);

public:
    Ref<Label> GoodsText, GoldText, EmeraldText, SapphireText, RubyText, DiamondText;

    virtual void UpdateCurrency();
    void OnClick() override { OnClickCallback(); }

protected:
    void OnCreate() override;
    /// Also sets the bar's x, which differs between phones and tablets.
    void OnEnable() override;
    void OnFirstFrame() override;
    virtual void OnClickCallback() {}
};

/// The HUD's bar, which folds out for a while to show the gems.
class UIUpdateCurrency_HUD : public UIUpdateCurrency {
    REFLECTED(UIUpdateCurrency_HUD);

public:
    static constexpr std::string_view FOLD_OUT_ANIM_NAME = "CurrencyFoldOut";
    static constexpr std::string_view FOLD_IN_ANIM_NAME = "CurrencyFoldIn";

    Ref<ClipPlayer> AnimationComp;
    float ClickFoldInDelay = 1;

    /// Adds that much unpaused time to its stay.
    void ShowFullBar(float seconds);
    void PlayFullAnimCycle();
    void PlayFoldOutAnimation();
    void PlayFoldInAnimation();

protected:
    void OnEnable() override;
    void OnClickCallback() override { PlayFullAnimCycle(); }

private:
    Routine StayOut();

    bool IsPlayingAnimation = false;
    float TimeRemaining = 0;
};

/// The menus' bar, which leads to the trade-goods screen.
class UIUpdateCurrency_Menu : public UIUpdateCurrency {
    REFLECTED(UIUpdateCurrency_Menu);

public:
    std::vector<Ref<SceneObject>> PhoneOnlyGos;
    std::vector<Ref<SceneObject>> TabletOnlyGos;

    void OpenTradeGoodsMenu();

protected:
    void OnCreate() override;
};

} // namespace skerrow
