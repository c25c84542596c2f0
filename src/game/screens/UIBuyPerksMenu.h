#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace skerrow {

class Button;
class ClipMachine;
class Grid;
class Label;
class PlayerPerk;
class Sprite;
class UIBuyPerkButton;
class UICenterOnChild;
class UIControllerScroll;
class UIPlayerPerk_TimeRemaining;

/// The shop of timed boosts: a carousel with a button for each boost of the catalogue, a panel that asks before
/// buying, and the list of boosts that are running. Buying one that runs already makes it last longer.
class UIBuyPerksMenu : public Component {
    REFLECTED(UIBuyPerksMenu);

public:
    static inline Ref<UIBuyPerksMenu> BuyPerksMenu;
    /// Raised once the player has acknowledged a purchase.
    static inline Event<> OnPerkPurchased;

    static void OpenMenu();

    /// Empty when nothing is centred.
    Ref<PlayerPerk> CenteredPerk() const;
    void SetButtonPerks();
    void ShowTimeRemaining();
    void OnScrollHorizontal(int step);
    void OnCenterCallback(SceneObject& centered);
    void OpenPerkInfoPanelFromCenter();
    void OpenPerkInfoPanel(Ref<PlayerPerk> perk);
    void ClosePerkInfoPanel();
    void PurchaseCenteredPerk();
    void CloseMenu();

    Ref<Button> CloseButton, PurchaseButton, CancelPurchaseButton, ConfirmPurchaseButton;
    Ref<Grid> ButtonGrid, PerkTimeGrid;
    Ref<SceneObject> PerkInfoPanel;
    Ref<Label> PerkNameText, PlayerNameText, PerkDescriptionText;
    Ref<Sprite> PerkIcon;
    Ref<ClipMachine> PerkAnimatorComp;
    Ref<UIPlayerPerk_TimeRemaining> PerkTimeToSpawn;
    Ref<SceneObject> PurchaseButtonGlow;
    Ref<UICenterOnChild> CenterOnChild;
    std::vector<Ref<UIBuyPerkButton>> BuyPerkButtons;
    Ref<PlayerPerk> PerkToPurchase;
    Ref<UIControllerScroll> ControllerScroll;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    bool IsPanelShown() const;
    /// The card whose button holds the keys' focus, if any.
    UIBuyPerkButton* FocusedCard() const;
    /// Hands the keys' focus to the centred card's button.
    void FocusCentredCard();
    /// The shelf follows the keys: a card whose button the arrows reach comes to the middle.
    void FollowFocus();
    /// Refuses a perk that the purse does not cover; otherwise fills and shows the panel.
    void ShowPanelFor(const PlayerPerk& perk);
};

/// One boost of the perk shop: its name, description, icon and price.
class UIBuyPerkButton : public Component {
    REFLECTED(UIBuyPerkButton);

public:
    static constexpr float GoldOnlyRowHeight = -3.3f;
    static constexpr float ShownScale = 1.9f;

    void SetPerk(Ref<PlayerPerk> perk);
    static void SetCostText(Label* label, int amount);
    void SetColorSelected();
    void SetColorUnselected();
    void OpenPerkMenu();
    void PurchasePerk();

    Ref<Label> NameText, DescriptionText;
    Ref<Sprite> Icon, GlowSprite, GlowSpriteAnimated;
    Color SelectedColor = Color::White, UnselectedColor = Color::White;
    Ref<SceneObject> CostGO;
    Ref<Grid> CostGrid;
    Ref<Label> GoldText, EmeraldText, SapphireText, RubyText, DiamondText;
    Ref<Label> PriceText;
    Ref<PlayerPerk> PerkToPurchase;
    Ref<UIBuyPerksMenu> PerkMenu;

private:
    void FindMenu();
};

/// A running boost, with a countdown of the time it has left.
class UIPlayerPerk_TimeRemaining : public Component {
    REFLECTED(UIPlayerPerk_TimeRemaining);

public:
    void Init(Ref<PlayerPerk> perk);
    /// Days, hours, minutes and seconds, two digits each; all zeros once the boost has run out.
    static std::string FormatTimeRemaining(const PlayerPerk& perk);

    Ref<PlayerPerk> Perk;
    Ref<Label> PerkSprite, PerkText;

protected:
    void OnEnable() override;

private:
    Routine CountDown();
};

} // namespace skerrow
