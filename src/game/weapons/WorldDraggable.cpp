/*
 * Runs an aim marker that takes its position from a HUD button, not the other way about. Create
 * gets the marker from the pool and activates it last; OnEnable then borrows a button and ties its
 * click to Fire. While the game is not paused, OnUpdate lets the gamepad move the button, projects
 * the button onto the water and puts the marker there. Fire works once per use, and OnDisable sets
 * the fields back for the next one.
 */
#include "game/weapons/WorldDraggable.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Places.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/hud/buttons/UIWorldDragButton.h"

namespace skerrow {

namespace {

constexpr float MarkerHeight = 0.05f;
constexpr float CreatedScale = 3;
/// Long enough for whatever the marker carried to finish with it.
constexpr float StashDelay = 3;

} // namespace

REFLECT(WorldDraggable, Component, FIELDS(AutoStash, OnFired), OPERATIONS(Fire, Cleanup));

Ref<WorldDraggable> WorldDraggable::CreateAtPosition(Vec3 position, bool autoStash) {
    return Create(E_WORLD_SPRITE::WORLD_DRAGGABLE, position, autoStash);
}

Ref<WorldDraggable> WorldDraggable::CreateAtPosition_WithTimer(Vec3 position, bool autoStash) {
    return Create(E_WORLD_SPRITE::WORLD_DRAGGABLE_TIMER, position, autoStash);
}

Ref<WorldDraggable> WorldDraggable::Create(E_WORLD_SPRITE id, Vec3 position, bool autoStash) {
    if (!BrinkoObjectManager::Instance)
        return nullptr;
    const auto marker = BrinkoObjectManager::Instance->GetWorldSprite<WorldDraggable>(id);
    if (!marker)
        return nullptr;
    marker->AutoStash = autoStash;
    marker->Self().SetPosition(WithY(position, MarkerHeight));
    marker->SetScale(CreatedScale);
    // Activation comes last because OnEnable places the button by the marker's position, which
    // must be the new one by then.
    marker->Self().SetActive(true);
    return marker;
}

void WorldDraggable::SetScale(float scale) {
    // Found on first use, since Create scales the marker before activating it.
    if (!TransComp)
        TransComp = Self();
    for (SceneObject* child : TransComp->Children())
        child->SetLocalScale(Vec3(scale));
}

void WorldDraggable::SetOnFired(Callback<> onFired) {
    OnFired.Clear();
    if (onFired)
        OnFired.Add(this, [onFired = std::move(onFired)] { onFired(); });
}

void WorldDraggable::OnEnable() {
    ReturnButton();
    // Without a HUD the marker gets no button and stays where it was put; Fire can still be called
    // from outside.
    if (!BrinkoObjectManager::Instance || !InGameHUD::Instance || !InGameHUD::Instance->FollowBtnsContainer)
        return;
    DraggedObject = BrinkoObjectManager::Instance->GetUI<UIWorldDragButton>(E_POOL_UI::DRAG_BUTTON);
    if (!DraggedObject)
        return;
    SceneObject& container = *InGameHUD::Instance->FollowBtnsContainer;
    SceneObject& button = DraggedObject->Self();
    // Parented first, because the position set below is local to the container.
    button.SetParent(&container);
    ResetTransform(button, true);
    // The button starts over the marker, so that the marker does not leap to wherever the container lies.
    button.SetLocalPosition(SeaProjection(container).Of(Self().Position()));
    button.SetActive(true);
    if (DraggedObject->ButtonComp)
        DraggedObject->ButtonComp->Clicked.Set(this, [this] {
            if (DraggedObject)
                DraggedObject->ButtonComp->Clicked.Clear();
            Fire();
        });
}

void WorldDraggable::OnUpdate() {
    if (GameManager::GameIsPaused() || !DraggedObject)
        return;
    // Firing with AutoStash set gives the button back, and FollowButton would then have nothing to
    // read. A marker that stays after firing goes on following.
    if (BrinkoStatics::IsControllerConnected() && ProcessControllerInput())
        return;
    FollowButton();
    if (ChildToMove && ChildToMove->IsActiveInScene())
        ChildToMove->SetPosition(Self().Position());
}

bool WorldDraggable::ProcessControllerInput() {
    // Rounding makes whole steps and a dead zone: a stick at 0.4 gives 0 and does not move the
    // button, while 0.7 gives 1.
    const Vec2 steps(static_cast<float>(RoundToInt(Input::Axis("Horizontal Scroll Android"))),
                     static_cast<float>(RoundToInt(Input::Axis("Vertical Scroll Android"))));
    // The vertical axis reads positive pushed up, as the HUD's y runs, so the button goes the way the stick is pushed.
    if (steps != Vec2(0))
        DraggedObject->ControllerMove(steps);
    if (Input::Pressed("Ship Ability"))
        Fire();
    return !DraggedObject;
}

// Goes from the button through the UI camera to a screen point, and from there to the water. Where
// that misses the water, the marker keeps its last position.
void WorldDraggable::FollowButton() {
    const InGameHUD* hud = InGameHUD::Instance;
    if (!hud || !hud->UICam)
        return;
    const Vec3 screen = hud->UICam->WorldToScreen(DraggedObject->Self().Position());
    if (const auto hit = BrinkoStatics::ScreenPointToWater(Vec2(screen)))
        Self().SetPosition(hit->Point);
}

// The flag is set in the same step that tests it, so a listener that calls Fire again is turned
// away. An inactive marker returns before the flag is touched.
void WorldDraggable::Fire() {
    // A marker that has been cleaned up waits only for its pool.
    if (!Self().IsActiveInScene() || std::exchange(HasFired, true))
        return;
    OnFired.Raise();
    OnFired.Clear();
    if (AutoStash)
        Cleanup();
}

void WorldDraggable::Cleanup() {
    ReturnButton();
    Self().SetActive(false);
    OnFired.Clear();
    ChildToMove = nullptr;
    InvokeUnpauseable(StashLater(Self()), StashDelay);
}

// DraggedObject is emptied first, so Cleanup followed by OnDisable returns the button once. Its
// click is cleared so that the button's next user does not fire this marker.
void WorldDraggable::ReturnButton() {
    if (const Ref<UIWorldDragButton> button = std::exchange(DraggedObject, {})) {
        if (button->ButtonComp)
            button->ButtonComp->Clicked.Clear();
        StashOrDestroy(button);
    }
}

void WorldDraggable::OnDisable() {
    // A marker put away by other means than Cleanup leaves no button behind on the HUD.
    ReturnButton();
    OnFired.Clear();
    // Arms the marker again; otherwise its next use could not fire.
    HasFired = false;
    AutoStash = true;
    ChildToMove = nullptr;
    SetScale(1);
}

} // namespace skerrow
