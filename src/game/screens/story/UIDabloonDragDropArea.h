#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace skerrow {

class Blueprint;
class Button;
class Label;
class ShipItem;
class Sprite;
class UIBrinkoDragDropDabloonItem;
class UIDabloonUpgradeMenu;

/// The slot of the dabloon upgrade menu. An item dropped on it, from the carousel or the ship's slots, shows what it
/// becomes and for how many dabloons; the upgrade button buys that through the dabloon window.
class UIDabloonDragDropArea : public Component {
    REFLECTED(UIDabloonDragDropArea);

public:
    static constexpr float EmptyAlpha = 0.5f;

    /// Raised after every upgrade.
    static inline Event<> OnItemUpgraded;

    Ref<UIDabloonUpgradeMenu> UpgradeMenu;
    Ref<SceneObject> ItemTable;
    Ref<Button> UpgradeButton;
    Ref<Button> PreviewUpgradedItemButton;
    Ref<SceneObject> SparkParticles;
    Ref<Sprite> ButtonGlow;
    Ref<Sprite> ButtonGlowAnimated;
    Ref<Label> CurrItemText;
    Ref<UIBrinkoDragDropDabloonItem> DabloonItemTemplate;
    Ref<UIBrinkoDragDropDabloonItem> ItemPreview;
    Ref<Sprite> NewItemSprite;
    Ref<Label> NewItemText;
    Ref<Label> NewItemIconText;
    Ref<Label> CostText;
    Ref<Label> CurrDabloonsText;
    Ref<SceneObject> GlowHolder;
    Ref<Blueprint> CurrentBlueprint;
    Ref<ShipItem> RewardItem;
    Ref<ShipItem> CurrItem;

    /// Places the item; false when no dabloon upgrade starts from it.
    bool TryAddItem(const std::string& itemId);
    /// Gives the placed item back to the carousel.
    void RemoveItem();
    void TryRemoveItem() { RemoveItem(); }
    void UpgradeItem();
    void TryViewItemInfo();

    void SetPreviewItemInfo(const std::string& itemId);
    void SetRewardItemInfo();
    void SetButtonColor(const Blueprint* blueprint);
    void ResetDropAreaInfo();
    void ResetNewItemInfo();
    void ResetCachedBlueprint();
    Ref<UIBrinkoDragDropDabloonItem> GetOrAddItemPreview();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetPreview();
    void SetPreviewCollider(bool state);
    void UpdateDabloonsText();
    void LinkItemSlots(bool link);
    void OnUpgradeConfirmed();
    void OnUpgradeCancelled();
    void OnUpgradeFinished();
    void LockUpgrade(bool locked);
};

} // namespace skerrow
