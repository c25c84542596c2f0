#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Label;
class ScaleTween;
class Sprite;

/// Unlocks a locale as a start for gold, which the window takes itself, then celebrates and closes.
class UIConfirmationWindow_Locale : public Component {
    REFLECTED(UIConfirmationWindow_Locale);

public:
    static constexpr float CloseDelay = 2;

    static Ref<UIConfirmationWindow_Locale> OpenWindow(int cost, std::string_view spriteName,
                                                       std::string_view description, std::string_view name,
                                                       Callback<> onConfirm);
    void Setup(int cost, std::string_view spriteName, std::string_view description, std::string_view name);
    /// Shows the price against the purse; again whenever the purse changes.
    void Setup(int cost);
    void ConfirmTransaction();
    void CloseWindow();
    Routine PurchaseConfirmation();

    /// The last window opened, until its purchase has been celebrated.
    static Ref<UIConfirmationWindow_Locale> Window() { return OpenOne; }
    static void SetWindow(Ref<UIConfirmationWindow_Locale> window) { OpenOne = window; }

    Ref<Sprite> Icon, IconCopy;
    Ref<Label> NameText, DescriptionText, ProfileNameText, ProfileGoldText, GoldCostText, FinalGoldText;
    Ref<Button> ConfirmButton, CancelButton;
    Ref<SceneObject> ScaledUI;
    std::vector<Ref<ScaleTween>> ScalingSprites;
    int GoldCost = 0;
    Callback<> OnConfirm;

protected:
    void OnCreate() override;

private:
    void PlayPurchaseParticle();

    static inline Ref<UIConfirmationWindow_Locale> OpenOne;
    /// Set by the first answer: the gold is taken once, however often the buttons are pressed during the close.
    bool HasAnswered = false;
};

} // namespace skerrow
