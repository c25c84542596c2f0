/*
 * Carries a row of cards through a drag: the start switches to the drag strength, updates look
 * again for the middle card while the finger is down, and the finish restores the centring
 * strength. OnCentered then decides whether the swipe sounds and whether DoCenter runs. The
 * derived row extends DoCenter to restart a scale and a rotation tween for its cards, kept in two
 * lists that share one index.
 */
#include "game/hud/cards/UICenterOnChild.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/data/TimedActions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/ItemCard.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT(BrinkoDragInformation, Asset, FIELDS(MomentumStrength, DragStrength, CenterStrength));
REFLECT(UICenterOnChild, Carousel, FIELDS(CheckCenterChange, OnCenterSFX, DragInfo),
        OPERATIONS(CenterOnFirst, ForceDoCenter, ResetDragStrength));
REFLECT(UIBrinkoCenterOnChild, UICenterOnChild,
        FIELDS(AutoInitialize, ShouldScale, ScaleUpAmount, ScaleAdjacentAmount, ScaleDownAmount, ScaleDuration,
               ShouldRotate, DragLeft, DragRight, RotCentered, RotDuration),
        OPERATIONS(Setup, Initialize));

void UICenterOnChild::SetDragStrength(float strength) {
    springStrength = strength;
}

void UICenterOnChild::SetCenterStrength(float strength) {
    if (DragInfo)
        DragInfo->CenterStrength = strength;
}

void UICenterOnChild::ResetDragStrength() {
    // Without DragInfo, CenterStrength gives back springStrength itself, so a value from
    // SetDragStrength stays in force.
    springStrength = CenterStrength();
}

void UICenterOnChild::CenterOnFirst() {
    if (Self().ChildCount() > 0)
        CenterOn(&Self().Child(0));
}

void UICenterOnChild::OnViewFound(ScrollView& view) {
    if (DragInfo)
        view.MomentumAmount = DragInfo->MomentumStrength;
    view.OnDragStarted.Add(this, &UICenterOnChild::OnDragStarted);
    // The event reports drags of other objects as well, so only those from within this row are let
    // through.
    UiInput::OnAnyDrag.Add(this, [this](SceneObject* dragged, Vec2 delta) {
        if (dragged && dragged->IsWithin(Self()))
            OnDragCallback(dragged, delta);
    });
}

void UICenterOnChild::OnDragCallback(SceneObject* dragged, Vec2) {
    if (!dragged || !IsEnabled())
        return;
    // Cleared before the search, because a search that ends in DoCenter may set it again.
    Centered = false;
    Recenter();
}

void UICenterOnChild::OnDragStarted() {
    Dragging = true;
    springStrength = DragStrength();
}

void UICenterOnChild::OnUpdate() {
    // The middle card changes under the finger, not only once it lets go.
    if (Dragging)
        Recenter();
}

void UICenterOnChild::OnDragFinished() {
    // Both change before the base runs: DoCenter marks the row as centred only once Dragging is
    // false, and any pull from here on should use the centring strength.
    Dragging = false;
    springStrength = CenterStrength();
    Carousel::OnDragFinished();
}

void UICenterOnChild::OnDisable() {
    Carousel::OnDisable();
    // So that the next centring is heard again.
    CentID = 0;
    PrevID = 0;
}

// If cards with the ids 7, 7 and 9 are centred in turn, the sound plays twice. DoCenter runs three
// times, or twice with CheckCenterChange on.
void UICenterOnChild::OnCentered(SceneObject& child) {
    CentID = child.InstanceId();
    if (CentID != PrevID) {
        PrevID = CentID;
        PlaySoundEffect(OnCenterSFX);
        DoCenter();
    } else if (!CheckCenterChange) {
        DoCenter();
    }
    Carousel::OnCentered(child);
}

// Centring also happens under a moving finger, so the row does not count as settled until the drag
// is over.
void UICenterOnChild::DoCenter() {
    if (!Dragging)
        Centered = true;
}

void UIBrinkoCenterOnChild::OnCreate() {
    UICenterOnChild::OnCreate();
    if (AutoInitialize)
        Initialize();
}

void UIBrinkoCenterOnChild::Initialize() {
    ScaleTweens.clear();
    RotTweens.clear();
    // Both lists are filled in child order, so one index names the same card in each and also its
    // place in the row. DoCenter relies on this to find the neighbours.
    for (SceneObject* card : Self().Children()) {
        auto& grow = card->Add<ScaleTween>();
        grow.SetEnabled(false);
        grow.From = ONE * ScaleDownAmount;
        grow.To = ONE * ScaleUpAmount;
        grow.Duration = ScaleDuration;
        grow.UsesRealTime = false;
        ScaleTweens.emplace_back(&grow);

        auto& turn = card->Add<RotationTween>();
        turn.SetEnabled(false);
        turn.From = UP * DragLeft;
        turn.To = UP * DragRight;
        turn.TakesShortestWay = true;
        turn.Duration = RotDuration;
        turn.UsesRealTime = false;
        RotTweens.emplace_back(&turn);
    }
}

void UIBrinkoCenterOnChild::Setup() {
    // Tweens on inactive cards are removed too, so that none is left to drive a card alongside its
    // new pair.
    for (ScaleTween* tween : Self().GetAllInChildren<ScaleTween>(Inactive::Include))
        Destroy(tween);
    for (RotationTween* tween : Self().GetAllInChildren<RotationTween>(Inactive::Include))
        Destroy(tween);
    Initialize();
    // The wait is fixed from the present frame's length, about 0.033 seconds at 60 frames per
    // second. Without a GameManager the tweens are laid out but no centring is scheduled.
    if (GameManager::Instance())
        InvokeUnpauseable(this, [this] { DoCenter(); }, 2 * Time::Delta());
}

void UIBrinkoCenterOnChild::DoCenter() {
    UICenterOnChild::DoCenter();
    // Cards dealt since the last layout would have no tween of their own and keep whatever size they had.
    const auto isGone = [](const Ref<ScaleTween>& tween) { return !tween; };
    // The count alone is not enough: when one card is destroyed and another added it still
    // matches, yet a reference in the list is empty and would be dereferenced below.
    if (CountOf(ScaleTweens) != Self().ChildCount() || std::ranges::any_of(ScaleTweens, isGone))
        Initialize();
    // Stays -1 when scaling is off or no card is centred; every card then goes to ScaleDownAmount
    // and RotCentered.
    int centred = -1;
    if (ShouldScale && mCenteredObject)
        for (int index = 0; index < CountOf(ScaleTweens); ++index)
            if (&ScaleTweens[index]->Self() == mCenteredObject.Get())
                centred = index;
    for (int index = 0; index < CountOf(ScaleTweens); ++index) {
        ScaleTween& grow = *ScaleTweens[index];
        RotationTween& turn = *RotTweens[index];
        grow.Duration = ScaleDuration;
        turn.Duration = RotDuration;
        float scale = ScaleDownAmount;
        float angle = RotCentered;
        // With five cards, the default amounts and card 2 centred, the scales are 1.5, 1.25, 2,
        // 1.25 and 1.5. The neighbour tests need centred >= 0, or a value of -1 would make card 0
        // a right neighbour.
        if (index == centred) {
            scale = ScaleUpAmount;
        } else if (centred >= 0 && index == centred - 1) {
            // The left neighbour turns by the right drag's angle, and the right by the left's.
            scale = ScaleAdjacentAmount;
            angle = DragRight;
        } else if (centred >= 0 && index == centred + 1) {
            scale = ScaleAdjacentAmount;
            angle = DragLeft;
        }
        // Starting from the present size keeps a card from jumping when the centre changes in the
        // middle of a tween.
        grow.From = grow.Current();
        grow.To = ONE * scale;
        grow.Restart();
        // With ShouldRotate off only the centred card's turn is left alone; the others still turn.
        if (ShouldRotate || index != centred) {
            turn.From = turn.Current();
            turn.To = UP * angle;
            turn.Restart();
        }
    }
}

ItemCard* UIBrinkoCenterOnChild::CenteredCard() const {
    const Ref<SceneObject> centred = centeredObject();
    return centred && centred->IsActiveInScene() ? centred->Get<ItemCard>() : nullptr;
}

} // namespace skerrow
