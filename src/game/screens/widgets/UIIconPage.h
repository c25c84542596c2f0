#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class UIBrinkoDragDropShopCard;

/// One page of a shop's icons. A page whose first card is hidden has nothing to show, and hides itself.
class UIIconPage : public Component {
    REFLECTED(UIIconPage);

public:
    int Index = 0;
    /// The page's first child, which holds the cards.
    Ref<SceneObject> IconHolder;

    const std::vector<Ref<UIBrinkoDragDropShopCard>>& ShopItems() const { return Cards; }
    void SetEnabledStatus();

protected:
    void OnCreate() override;

private:
    std::vector<Ref<UIBrinkoDragDropShopCard>> Cards;
};

} // namespace skerrow
