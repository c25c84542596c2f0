#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace skerrow {

class ItemCard;

/// A window that shows one item's card, for a reward or a recipe's result, until its button is pressed.
class UICardWindow : public Component {
    REFLECTED(UICardWindow);

public:
    static constexpr std::string_view TemplatePath = "UI/Screens/Screen_CardWindow";

    /// The one that is open.
    static inline Ref<UICardWindow> Window;

    Ref<SceneObject> CardSpawnTransform;
    Ref<ItemCard> CardTemplate;
    /// Runs when the window is closed.
    Callback<> OnConfirm;

    /// Null, with an error, while another is open; null when the template is missing.
    static Ref<UICardWindow> OpenWindow(const std::string& itemId, Callback<> onConfirm = {});

    void SetUpCard(const std::string& itemId);
    void CloseWindow();

protected:
    void OnCreate() override;
};

} // namespace skerrow
