#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Item_Trident;

/// The pages that tell how the trident came together. The game waits while they show; the button turns each page,
/// and after the last it gives the trident and closes.
class UITridentScreen : public Component {
    REFLECTED(UITridentScreen);

public:
    Ref<Button> CloseButton;
    std::vector<Ref<SceneObject>> Menus;
    Ref<Item_Trident> TridentItem;
    /// -1 before the first page.
    int MenuIndex = -1;

    /// False when there is no page left.
    bool ShowNextMenu();
    void TryShowNextMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
};

} // namespace skerrow
