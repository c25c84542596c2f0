#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace skerrow {

class Arrangement;
class Blueprint;
class Button;
class HitBox;
class Label;
class Sprite;
class UIBrinkoDragDropCraftingItem;
class UICraftingCost;
class UICraftingMenu;

/// The anvil of the forge, on which up to six items are laid. Once they are exactly what a blueprint asks, it shows
/// the item they make and its price, and the craft button forges it.
class UICraftingDropArea : public Component {
    REFLECTED(UICraftingDropArea);

public:
    static constexpr int MAX_NUM_ITEMS_ON_BOARD = 6;
    static constexpr float EmptyAlpha = 0.5f;

    Ref<UIBrinkoDragDropCraftingItem> SlotTemplate;
    Ref<Arrangement> CraftingTable;
    /// Its first child is the mark shown while nothing would be made.
    Ref<Sprite> ResultIcon;
    Ref<Sprite> NameSpriteBG;
    Ref<Label> ResultNameText;
    Ref<Button> CraftButton;
    Ref<Button> ShowItemInfoButton;
    Ref<SceneObject> GlowHolder;
    Ref<Sprite> GlowSprite;
    std::vector<Ref<Sprite>> CraftBtnGlowSprites;
    Ref<Sprite> AnimatedGlowSprite;
    AudioClip DroppedClip;
    AudioClip BlueprintMetClip;
    int DefaultNameSpriteWidth = 350;
    Ref<HitBox> ColliderComp;
    Ref<UICraftingMenu> CraftingMenu;
    Ref<UICraftingCost> CostManager;
    /// The blueprint that the items on the anvil meet exactly, or none.
    Ref<Blueprint> currBlueprint;
    /// In the order laid, once for each copy.
    std::vector<std::string> CraftingTableItemIds;

    void TryAddItem(const std::string& itemId);
    void TryRemoveItem(const std::string& itemId);
    int GetNumberItemsOnArea(const std::string& itemId) const;

    void RefreshCraftingArea();
    void TryUpdatePreviewItems(const Blueprint& blueprint);
    void UpdateCraftingInfo(const Blueprint& blueprint);
    void ResetCraftingInfo();
    void ClearItemsFromArea();
    void RepositionCraftingTable();
    std::vector<std::string> GetItemIdsOnCraftingArea() const { return CraftingTableItemIds; }
    std::vector<Ref<Blueprint>> FindAllPossibleBlueprints() const;
    Ref<Blueprint> FindBlueprintToCraft() const;
    static bool GetPlayerCanPurchase(const Blueprint& blueprint);
    void TryCraftItem();
    void ShowItemInfo();

    /// The places of the anvil, in the table's order.
    std::vector<Ref<UIBrinkoDragDropCraftingItem>> Slots() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowEmpty(UIBrinkoDragDropCraftingItem& slot, const std::string& spriteName);
    void PaintCraftButtonGlows(bool shown, bool canPurchase);
    void ConfirmCraft(Ref<Blueprint> blueprint);
};

} // namespace skerrow
