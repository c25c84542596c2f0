#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/layout/Carousel.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class ItemCard;

class RotationTween;
class ScaleTween;

/// How strongly the carousels that share it pull: while coasting, while dragged and once let go.
class BrinkoDragInformation : public Asset {
    REFLECTED(BrinkoDragInformation);

public:
    float MomentumStrength = 100;
    float DragStrength = 8;
    float CenterStrength = 8;
};

/// A carousel of cards that follows the finger while it drags, plays a swipe whenever another card comes to the
/// middle, and tells its kinds when a card has been centred.
class UICenterOnChild : public Carousel {
    REFLECTED(UICenterOnChild);

public:
    /// Centring the same card again tells only the listener, not the kinds.
    bool CheckCenterChange = false;
    E_GAME_SFX OnCenterSFX = E_GAME_SFX::ITEM_CARD_SWIPE;
    Ref<BrinkoDragInformation> DragInfo;

    bool IsCentered() const { return Centered; }
    float DragStrength() const { return DragInfo ? DragInfo->DragStrength : springStrength; }
    /// This carousel's own pull, until the next drag or centring sets it from the tuning again.
    void SetDragStrength(float strength);
    float CenterStrength() const { return DragInfo ? DragInfo->CenterStrength : springStrength; }
    /// Changes the shared tuning, for every carousel that uses it.
    void SetCenterStrength(float strength);
    void ResetDragStrength();
    void CenterOnFirst();
    void ForceDoCenter() { DoCenter(); }
    /// A drag of something in the row unsettles it, and the row looks again for its middle card.
    virtual void OnDragCallback(SceneObject* dragged, Vec2 delta);

protected:
    void OnDisable() override;
    void OnUpdate() override;
    void OnViewFound(ScrollView& view) override;
    void OnDragFinished() override;
    void OnCentered(SceneObject& child) override;
    virtual void OnDragStarted();
    /// A card has settled in the middle.
    virtual void DoCenter();

    bool Dragging = false;
    bool Centered = false;

private:
    ObjectId CentID = 0;
    ObjectId PrevID = 0;
};

/// Grows the centred card and turns its neighbours towards it.
class UIBrinkoCenterOnChild : public UICenterOnChild {
    REFLECTED(UIBrinkoCenterOnChild);

public:
    /// Off for rows whose cards are dealt later, which then call Setup.
    bool AutoInitialize = true;
    bool ShouldScale = true;
    float ScaleUpAmount = 2;
    float ScaleAdjacentAmount = 1.25f;
    float ScaleDownAmount = 1.5f;
    float ScaleDuration = 0.15f;
    bool ShouldRotate = false;
    // Turns about the vertical axis, in degrees.
    float DragLeft = 0;
    float DragRight = 0;
    float RotCentered = 0;
    float RotDuration = 0.25f;

    /// For screens that deal their cards anew: lays the tweens out again and centres shortly after.
    void Setup();
    /// Gives every card its own resting grow and turn, in the order of the cards.
    void Initialize();
    /// The item card in the middle of the row while it shows, else null.
    ItemCard* CenteredCard() const;

protected:
    void OnCreate() override;
    void DoCenter() override;

private:
    static constexpr Vec3 UP{0, 1, 0};
    static constexpr Vec3 ONE{1, 1, 1};

    std::vector<Ref<ScaleTween>> ScaleTweens;
    std::vector<Ref<RotationTween>> RotTweens;
};

} // namespace skerrow
