#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/hud/cards/CardEffects.h"
#include "game/screens/inventory/InventoryType.h"

#include <optional>

namespace skerrow {

class BrinkoWarpText;
class HitBox;
class Label;
class ShipItem;
class Sprite;
class UIBrinkoDragDrop;

/// A large card that shows one item: its rarity's body, its icon to drag, its bent name, its texts and its effects.
class ItemCard : public Component {
    REFLECTED(ItemCard);

public:
    /// Raised after every setup, with the item's id.
    Event<const std::string&> OnItemUpdated;
    /// Raised after every setup, with the item's id and whether the dark overlay shows.
    Event<const std::string&, bool> OnItemCardUpdated;

    Ref<UIBrinkoDragDrop> DragIcon;
    Ref<BrinkoWarpText> NameText;
    Ref<Label> DescriptionText;
    Ref<Label> StatsText;
    /// The panel that explains the effects, a row of icon, name and description for each.
    Ref<Sprite> StatusEffectStatsContainer;
    /// The icons of the effects; its hit box opens the panel.
    Ref<SceneObject> StatusEffectIconContainer;
    Ref<SceneObject> GlowParentGo;
    Ref<Sprite> GlowSprite;
    Ref<Sprite> GlowAnimatedSprite;
    Ref<SceneObject> OwnedHolder;
    Ref<SceneObject> NumOwnedHolder;
    Ref<Label> NumOwnedText;

    const Ref<ShipItem>& Item() const { return CardItem; }
    Ref<Sprite> ItemSprite() const;
    const Ref<UIBrinkoDragDrop>& DraggedCard() const { return DragIcon; }
    const Ref<CardEffects>& CardEffectsComp() const { return Body; }

    bool OwnsItem() const;
    virtual void SetupCard(const std::string& itemId, E_INVENTORY_TYPE inventoryType);
    /// Returns the body to its pool. Needed before the card is destroyed.
    void TryStashCard();
    virtual void ShowDarkOverlay();
    virtual void HideDarkOverlay();
    virtual void UpdateCardBgColor();
    void ShowStatusEffectInfo(int unused = 0);
    void ToggleInfoOnOff();
    void SetGlowState(bool state);
    void OnCentered(E_ANIM_STATE state);
    void PlayAnimation(E_ANIM_STATE state);
    void SetupParticles(E_ANIM_STATE state);
    void PlayAudio();
    void StopAudio();
    void CloseInfo();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetupCardMesh(E_INVENTORY_TYPE inventoryType);
    void InitStatusEffects();
    /// Lays out the effects' icons again and brings them in front of the body.
    void PlaceEffectIcons();
    void SetupDragIcon();
    /// The item's description and stats in their boxes.
    void ShowTexts(const ShipItem& item);
    void OnDragCallback(SceneObject* dragged, Vec2 delta);
    void SetEffectIconsClickable(bool clickable);
    /// Replaces the item without a setup.
    void SetCardItem(Ref<ShipItem> item) { CardItem = std::move(item); }
    Ref<HitBox> EffectIconsBox() const;

private:
    /// The description stands at the top of the room that its box and the stats' box share in the card's layout,
    /// and the stats right under its text: the stats keep their size, the description shrinks into what is left.
    void ShareTextRoom();

    Ref<ShipItem> CardItem;
    /// The top and foot of that room, taken from the boxes as first laid out.
    std::optional<Vec2> TextRoom;
    Ref<CardEffects> Body;
};

} // namespace skerrow
