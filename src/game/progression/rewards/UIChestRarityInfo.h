#pragma once

#include "engine/scene/Component.h"
#include "game/items/ItemEnums.h"

namespace skerrow {

class Label;

/// A line under a chest that says what a chest of its rarity tends to hold.
class UIChestRarityInfo : public Component {
    REFLECTED(UIChestRarityInfo);

public:
    Ref<Label> NameText;
    Ref<Label> InfoText;
    /// By rarity, common first.
    std::vector<std::string> Descriptions;

    void Show(E_ITEM_RARITY rarity);
};

} // namespace skerrow
