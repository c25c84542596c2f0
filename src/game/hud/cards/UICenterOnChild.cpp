#include "game/hud/cards/UICenterOnChild.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/GameManager.h"
#include "game/core/TimedActions.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT(BrinkoDragInformation, Asset, FIELDS(MomentumStrength, DragStrength, CenterStrength));
REFLECT(UICenterOnChild, Carousel, FIELDS(CheckCenterChange, OnCenterSFX, DragInfo),
        OPERATIONS(CenterOnFirst, ForceDoCenter, ResetDragStrength));
REFLECT(UIBrinkoCenterOnChild, UICenterOnChild,
        FIELDS(ShouldScale, ScaleUpAmount, ScaleAdjacentAmount, ScaleDownAmount, ScaleDuration, ShouldRotate, DragLeft,
               DragRight, RotCentered, RotDuration),
        OPERATIONS(Setup));

void UICenterOnChild::SetDragStrength(float strength) {
    springStrength = strength;
}

void UICenterOnChild::SetCenterStrength(float strength) {
    if (DragInfo)
        DragInfo->CenterStrength = strength;
}

void UICenterOnChild::ResetDragStrength() {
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

void UICenterOnChild::OnCentered(SceneObject& child) {
    CentID = child.InstanceId();
    if (CentID != PrevID) {
        PrevID = CentID;
        if (BrinkoAudioManager::SFXManager)
            BrinkoAudioManager::SFXManager->PlaySFX(OnCenterSFX);
        DoCenter();
    } else if (!CheckCenterChange) {
        DoCenter();
    }
    Carousel::OnCentered(child);
}

void UICenterOnChild::DoCenter() {
    if (!Dragging)
        Centered = true;
}

void UIBrinkoCenterOnChild::Setup() {
    for (ScaleTween* tween : Self().GetAllInChildren<ScaleTween>(Inactive::Include))
        Destroy(tween);
    for (RotationTween* tween : Self().GetAllInChildren<RotationTween>(Inactive::Include))
        Destroy(tween);
    if (GameManager::Instance())
        InvokeUnpauseable(this, [this] { DoCenter(); }, 2 * Time::Delta());
}

void UIBrinkoCenterOnChild::DoCenter() {
    UICenterOnChild::DoCenter();
    const std::vector<SceneObject*> children(Self().Children().begin(), Self().Children().end());
    int centred = -1;
    if (ShouldScale && mCenteredObject)
        for (int index = 0; index < static_cast<int>(children.size()); ++index)
            if (children[index] == mCenteredObject.Get())
                centred = index;
    for (int index = 0; index < static_cast<int>(children.size()); ++index) {
        SceneObject& card = *children[index];
        float scale = ScaleDownAmount;
        float turn = RotCentered;
        if (index == centred) {
            scale = ScaleUpAmount;
        } else if (centred >= 0 && index == centred - 1) {
            // The left neighbour turns by the right drag's angle, and the right by the left's.
            scale = ScaleAdjacentAmount;
            turn = DragRight;
        } else if (centred >= 0 && index == centred + 1) {
            scale = ScaleAdjacentAmount;
            turn = DragLeft;
        }
        ScaleTween::Start(card, ScaleDuration, Vec3(scale)).UsesRealTime = false;
        if (ShouldRotate || index != centred)
            RotationTween::Start(card, RotDuration, Vec3(0, turn, 0)).UsesRealTime = false;
    }
}

} // namespace skerrow
