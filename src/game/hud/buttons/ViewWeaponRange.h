#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoAIEntity;
class ItemRangeIndicator;
class UIFollowButton;

/// Lets the player tap the unit on its object, while that is fighting, to see how far its weapons reach.
class ViewWeaponRange : public Component {
    REFLECTED(ViewWeaponRange);

public:
    void OnAggroed();
    void OnUnaggroed();
    void ToggleWeaponRanges();
    void ShowWeaponRanges();
    void HideWeaponRanges() { StashRangeIndicator(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StashRangeIndicator();
    void StashButton();

    Ref<BrinkoAIEntity> Entity;
    Ref<UIFollowButton> FollowButton;
    std::vector<Ref<ItemRangeIndicator>> RangeIndicators;
    bool ShowState = false;
};

} // namespace skerrow
