#pragma once

#include "engine/ui/interaction/PointerListener.h"
#include "game/hud/cards/ItemCard.h"
#include "game/items/ShipItem.h"

namespace skerrow {

class HitBox;
class UIUpdateItemCardUpgrade;

/// A card dealt face down by a chest: a click turns it over, and a swipe up collects it.
class BrinkoRewardCard : public ItemCard, public PointerListener {
    REFLECTED(BrinkoRewardCard);

public:
    /// Where the item's reward effect plays.
    Ref<SceneObject> RewardTransform;
    /// Catches the click and the swipe.
    Ref<HitBox> ColliderComp;
    /// How long a dealt card ignores the pointer.
    float ColliderActiveDelay = 1.4f;
    bool CanDrag = false;
    /// How far above the screen's bottom edge a swipe must reach, in pixels of a screen 1080 high.
    float MinDragDist = 550;
    Ref<ClipPlayer> AnimationComponent;
    Ref<UIUpdateItemCardUpgrade> CardUpgradeCounter;

    bool IsRevealed() const { return Revealed; }
    bool DoneTweeningPos() const { return DoneMoving; }

    void SetupCard(const ShipItem* item);
    using ItemCard::SetupCard;
    void UpdateOwnedAmount();
    void TurnOnGlowIfNewOrConsumable();
    /// Sends the revealed card up and away.
    void MoveCard();

    void OnClick() override;
    void OnDrag(Vec2 delta) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Routine ActivateColliderLater();
    Routine TurnOver();
    void OnCardRevealed();
    void SetColliderEnabled(bool enabled);
    void StopCardAudio();

    bool Revealed = false;
    bool DoneMoving = false;
    bool Turning = false;
    ShipItem::ParticleList RewardParticles;
};

/// Holds one item for a plain card.
class BrinkoCard : public Component {
    REFLECTED(BrinkoCard);

public:
    Ref<Sprite> Icon;
    Ref<Sprite> BackgroundImage;
    Ref<Label> Name;
    Ref<Label> Description;
    Ref<ShipItem> Item;

    virtual void SetupCard(const ShipItem* item);
    const Ref<ShipItem>& GetItem() const { return Item; }
};

} // namespace skerrow
