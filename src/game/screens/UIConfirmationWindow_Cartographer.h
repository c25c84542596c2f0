#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/images/Atlas.h"

namespace skerrow {

class Button;
class Label;
class Picture;

/// A reveal of the map for gold, which the window takes itself. One is open at a time.
class UIConfirmationWindow_Cartographer : public Component {
    REFLECTED(UIConfirmationWindow_Cartographer);

public:
    static void OpenWindow(int cost, const Artwork& icon, std::string_view description, std::string_view name,
                           Callback<> onConfirm);
    void Setup(int cost, const Artwork& icon, std::string_view description, std::string_view name);
    void Setup(int cost);
    void ConfirmTransaction();
    void CloseWindow();

    Ref<Picture> Icon;
    Ref<Label> NameText, DescriptionText, ProfileNameText, ProfileGoldText, GoldCostText, FinalGoldText;
    Ref<Button> ConfirmButton, CancelButton;
    int GoldCost = 0;
    Callback<> OnConfirm;

    static inline Ref<UIConfirmationWindow_Cartographer> Window;

protected:
    void OnCreate() override;

private:
    bool HasAnswered = false;
};

} // namespace skerrow
