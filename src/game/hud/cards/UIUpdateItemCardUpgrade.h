#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class AlphaTween;
class Label;

/// The dabloon price of upgrading a card's item, glowing when the player can pay it.
class UIUpdateItemCardUpgrade : public Component {
    REFLECTED(UIUpdateItemCardUpgrade);

public:
    Ref<Label> UpgradeCostText;
    /// Shown while the player can afford the upgrade.
    Ref<SceneObject> Glow;
    Ref<AlphaTween> GlowAlphaTween;
    int DabloonCost = 0;

    void OnItemUpdated(const std::string& itemId, bool darkCoverEnabled);
    void UpdateGlow(const std::string& itemId, int currentDabloons);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace skerrow
