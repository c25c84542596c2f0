#pragma once

#include "game/hud/controller/CardCarouselInput.h"
#include "game/screens/structures/UIStructureMenu.h"

#include <string>
#include <vector>

namespace skerrow {

class Blueprint;
class BrinkoCraftingCard;
class UIControllerScroll;

/// The forge's screen. Its services are the forge's levels; an owned one opens the forge itself, a carousel of the
/// items of that level's rarity above an anvil. What the anvil forges runs on the forge's first service, whichever
/// level opened it.
class UICraftingMenu : public UIStructureMenu, public CardCarouselInput {
    REFLECTED(UICraftingMenu);

public:
    Ref<SceneObject> CraftingOverlay;
    Ref<BrinkoCraftingCard> CardTemplate;
    Ref<SceneObject> ScaleButtonTemplate;
    Ref<UIControllerScroll> ControllerScroll;
    std::vector<Ref<BrinkoCraftingCard>> Cards;

    /// The forge's levels offered: the highest owned one and those above it.
    std::vector<int> ShownServiceIndices() const;
    /// The ids of the owned items that the forge level may take, the commonest first, then by name.
    static std::vector<std::string> ItemIdsUpToRarity(int rarity);

    void ShowServiceTimer() override;
    void SetupServicesButtons() override;
    void TryStartService(int index) override;
    void CloseMenu() override;

    void SetItemToCraft(const std::string& inItemID);
    void UpdateCardGrid(const std::vector<Ref<Blueprint>>& blueprints, const std::string& lastAddedItemId);
    void SpawnCards(int buttonIndex);
    void SpawnCards(const std::vector<std::string>& items);
    void TryStashCards();
    void OnCenterCallback();
    bool IsCrafting() const;

    bool CanEquipItem() const override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowCraftingOverlay(bool shown);
    void CenterOnLater(Ref<SceneObject> card);
};

} // namespace skerrow
