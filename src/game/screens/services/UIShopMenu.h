#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Grid;
class UIChestCounter;

/// The hub that leads to the boosts: a page under the harbour's services during a run, and a menu of its own in the
/// main menu, where it has a way back and a header.
class UIShopMenu : public Component {
    REFLECTED(UIShopMenu);

public:
    static constexpr float ButtonCellWidth = 453;

    void OpenPerksMenu();
    void CloseMenu();

    Ref<Button> BuyPerksButton, BackButton;
    Ref<Grid> ButtonGrid;
    Ref<SceneObject> HeaderGo;
    Ref<UIChestCounter> ChestCounter;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

/// A page of booty whose gold button carries a banner while a rewarded ad is to be had.
class UIStoreMenu : public Component {
    REFLECTED(UIStoreMenu);

public:
    void OpenGoodsMenu();

    Ref<SceneObject> GoldBannerGo, GoldTexGo;

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

} // namespace skerrow
