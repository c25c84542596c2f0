#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

// What waits for the player: chests to open and free spins of the prize wheel.
namespace skerrow {

class Button;
class Label;

/// A badge with the number of chests to open, hidden at none.
class UIChestCounter : public Component {
    REFLECTED(UIChestCounter);

public:
    void UpdateChestCount();

    Ref<Label> ChestCounterText;
};

/// A row with a button for each rarity of chest to open, rarest first, and a badge with the count where there are
/// several.
class UIDisplayUnOpenedChests : public Component {
    REFLECTED(UIDisplayUnOpenedChests);

public:
    /// Leaves out a first stored chest when it is already shown elsewhere.
    void ShowChests(bool showFirstChest, Callback<> onClickIAP, Callback<> onClickGame);
    void UpdateChestCounter();

    Ref<SceneObject> BackgroundGo;
    Ref<Button> ChestButtonTemplate;
    Ref<UIChestCounter> ChestCounter;
};

/// Opens the prize wheel, with a header while a spin is free.
class UISpinToWinButton : public Component {
    REFLECTED(UISpinToWinButton);

public:
    void OpenSpinToWin();

    Ref<SceneObject> HeaderGo;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Button> ButtonComp;
};

} // namespace skerrow
