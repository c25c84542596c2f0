/*
 * Two crosshairs count down on a label in steps of a second and raise OnItemFire at the end.
 * CrosshairTimer hands its countdown back as a routine, while DragCrosshairTimer starts its own,
 * holds it during a pause and lets the player drag the crosshair meanwhile. Dragging and counting
 * share Countdown, which decides whether the crosshair may still move.
 */
#include "game/weapons/CrosshairTimer.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

namespace {

constexpr float DragRayLength = 1000;

void Show(const Ref<Label>& label, int count) {
    if (label)
        label->Text = std::to_string(count);
}

} // namespace

REFLECT(CrosshairTimer, Component, FIELDS(TextMeshComp, CountdownTimer, Countdown));
REFLECT(DragCrosshairTimer, Component, FIELDS(TextMeshComp, CountdownTimer, Countdown, GameCamera));

void CrosshairTimer::ShowCount() {
    Show(TextMeshComp, Countdown);
}

Routine CrosshairTimer::StartCountdown(int countdown) {
    CountdownTimer = Countdown = countdown;
    ShowCount();
    // Zero gets a second of its own: a count of 3 shows 3, 2, 1, 0 and fires after four seconds. A
    // negative count skips the loop and fires at once, showing 0.
    while (Countdown >= 0) {
        ShowCount();
        co_await Seconds(1);
        --Countdown;
    }
    Countdown = 0;
    ShowCount();
    OnItemFire.Raise(*this);
}

void DragCrosshairTimer::OnEnable() {
    // FollowPointer keeps this height, so the crosshair should be in place before it is enabled.
    StartPos = Self().Position();
}

void DragCrosshairTimer::StartCountdown(int countdown) {
    CountdownTimer = Countdown = countdown;
    StartRoutine(CountDown());
}

void DragCrosshairTimer::ShowCount() {
    Show(TextMeshComp, Countdown);
}

Routine DragCrosshairTimer::CountDown() {
    Countdown = CountdownTimer;
    ShowCount();
    while (Countdown >= 0) {
        // The pause is looked at before each second, and the number already shown stays up while
        // it waits.
        co_await GameManager::WhilePaused();
        ShowCount();
        co_await Seconds(1);
        --Countdown;
    }
    Countdown = 0;
    ShowCount();
    OnItemFire.Raise(*this);
}

void DragCrosshairTimer::OnUpdate() {
    const std::span<const Touch> touches = Input::Touches();
    if (!touches.empty()) {
        if (touches.front().Phase == TouchPhase::Began)
            IsDragging = true;
        else if (touches.front().IsOver())
            IsDragging = false;
    }
    // At 0 the crosshair is fixed, so it cannot be moved during the last second before it fires.
    if (Countdown > 0 && IsDragging)
        FollowPointer();
}

void DragCrosshairTimer::FollowPointer() {
    if (!GameCamera)
        if (const Ref<InGameCamera> camera = InGameCamera::Instance())
            GameCamera = camera->CameraComp;
    if (!GameCamera)
        return;
    const Ray ray = GameCamera->ScreenToRay(Input::PointerPosition());
    // Only x and z follow the pointer. Where the ray meets nothing on the drag layer, the
    // crosshair stays where it was.
    if (const auto hit = Physics::CastRay(ray.Origin, ray.Direction, DragRayLength, LayerMask::Of(DragLayer)))
        Self().SetPosition({hit->Point.x, StartPos.y, hit->Point.z});
}

} // namespace skerrow
