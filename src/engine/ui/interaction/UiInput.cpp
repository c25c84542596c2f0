#include "engine/ui/interaction/UiInput.h"

#include "engine/base/Statics.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/KeyControl.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/layout/ScrollView.h"

#include <map>

namespace skerrow {
namespace {

struct State {
    std::map<int, Pointer> Pointers;
    int CurrentId = Pointer::Keys;
    Ref<SceneObject> Hovered;
    Ref<SceneObject> KeyFocus;
    /// The focus as OnFocusChanged last gave it.
    Ref<SceneObject> ToldFocus;
    Ref<SceneObject> Selected;
    bool MouseHovers = false;
    bool UsingKeys = false;
    bool WatchesScenes = false;
} state;

void ResetSettings() {
    UiInput::IgnoreAll = false;
    UiInput::IgnoreKeys = false;
    UiInput::MouseThresholds = UsualMouseThresholds;
    UiInput::TouchThresholds = UsualTouchThresholds;
}

const ResetHook forgetPointers([] {
    state = {};
    ResetSettings();
});

float UnitsPerPixel() {
    return WidgetRoot::UnitsPerPixel(WidgetRoot::Top());
}

Pointer& Use(int id) {
    state.CurrentId = id;
    return UiInput::Current();
}

void Aim(Pointer& pointer, Vec2 position) {
    const HitBox* box = HitBox::At(position);
    pointer.Position = position;
    pointer.Over = box ? &box->Self() : nullptr;
    if (box)
        pointer.WorldPosition = *PointOnPlaneOf(box->Self(), position);
}

/// Tells the listeners when the focus is no longer the one that they were last told of.
void TellOfFocus() {
    if (SceneObject* focus = UiInput::Focused(); focus != state.ToldFocus.Get()) {
        state.ToldFocus = focus;
        UiInput::OnFocusChanged.Raise(focus);
    }
}

void MoveHighlight(SceneObject* object) {
    if (state.Hovered.Get() != object) {
        const Ref<SceneObject> left = std::exchange(state.Hovered, object);
        NotifyListeners(left, [](PointerListener& listener) { listener.OnHover(false); });
        NotifyListeners(object, [](PointerListener& listener) { listener.OnHover(true); });
    }
    TellOfFocus();
}

bool IsPrimary(const Pointer& pointer) {
    return pointer.Id >= LeftMouse;
}

void Press(Pointer& pointer, Vec2 position) {
    pointer = {.Id = pointer.Id, .IsDown = true, .CanClick = true};
    Aim(pointer, position);
    pointer.Pressed = pointer.Dragged = pointer.Over;
    state.UsingKeys = false;
    UiInput::OnAnyPress.Raise(pointer.Pressed, true);
    if (!IsPrimary(pointer))
        return;
    UiInput::Select(pointer.Pressed);
    NotifyListeners(pointer.Pressed, [](PointerListener& listener) { listener.OnPress(true); });
}

void StartDrag(Pointer& pointer) {
    pointer.IsDragging = true;
    NotifyListeners(pointer.Dragged, [](PointerListener& listener) { listener.OnDragStart(); });
    if (!pointer.Dragged || AskListeners(pointer.Dragged, std::mem_fn(&PointerListener::KeepsDrag)))
        return;
    pointer.Scrolling = ScrollView::Catching(*pointer.Dragged, pointer.TotalDelta);
    if (pointer.Scrolling)
        pointer.Scrolling->BeginDrag();
}

void NotifyUnderDrag(const Pointer& pointer, SceneObject* under, void (PointerListener::*event)(SceneObject&)) {
    if (SceneObject* dragged = pointer.Dragged)
        NotifyListeners(under, [&](PointerListener& listener) { (listener.*event)(*dragged); });
}

void Move(Pointer& pointer, Vec2 position) {
    Ref<SceneObject> wasOver = pointer.Over;
    Vec2 delta = (position - pointer.Position) * UnitsPerPixel();
    Aim(pointer, position);
    pointer.TotalDelta += delta;

    const PointerThresholds& thresholds = pointer.Id >= 0 ? UiInput::TouchThresholds : UiInput::MouseThresholds;
    const float pixelsMoved = Length(pointer.TotalDelta) / UnitsPerPixel();
    pointer.CanClick = pointer.CanClick && pixelsMoved <= thresholds.Click;
    if (!pointer.IsDragging) {
        if (!IsPrimary(pointer) || pixelsMoved <= thresholds.Drag)
            return;
        StartDrag(pointer);
        delta = pointer.TotalDelta;
        wasOver = nullptr;
    }

    if (wasOver != pointer.Over) {
        NotifyUnderDrag(pointer, wasOver, &PointerListener::OnDragOut);
        NotifyUnderDrag(pointer, pointer.Over, &PointerListener::OnDragOver);
    }
    if (delta == Vec2(0))
        return;
    UiInput::OnAnyDrag.Raise(pointer.Dragged, delta);
    NotifyListeners(pointer.Dragged, [&](PointerListener& listener) { listener.OnDrag(delta); });
    if (pointer.Scrolling)
        pointer.Scrolling->Drag(delta);
}

void Release(Pointer& pointer, bool canceled) {
    pointer.IsDown = false;
    if (pointer.IsDragging)
        NotifyUnderDrag(pointer, pointer.Over, &PointerListener::OnDragOut);
    if (canceled)
        pointer.Over = nullptr;
    if (pointer.IsDragging)
        NotifyListeners(pointer.Dragged, [](PointerListener& listener) { listener.OnDragEnd(); });
    if (pointer.Scrolling)
        pointer.Scrolling->EndDrag();

    const Ref<SceneObject> listening = IsPrimary(pointer) ? pointer.Pressed : nullptr;
    UiInput::OnAnyPress.Raise(pointer.Pressed, false);
    NotifyListeners(listening, [](PointerListener& listener) { listener.OnPress(false); });

    if (!canceled && pointer.CanClick && pointer.Over == pointer.Pressed) {
        UiInput::OnAnyClick.Raise(pointer.Pressed);
        NotifyListeners(listening, [](PointerListener& listener) { listener.OnClick(); });
    } else if (pointer.IsDragging) {
        NotifyUnderDrag(pointer, pointer.Over, &PointerListener::OnDrop);
    }
    pointer.IsDragging = false;
    pointer.Pressed = pointer.Dragged = nullptr;
    pointer.Scrolling = nullptr;
}

void Track(const Touch& touch) {
    Pointer& pointer = Use(touch.Pointer);
    if (touch.Phase == TouchPhase::Began && !UiInput::IgnoreAll) {
        state.MouseHovers = touch.Pointer < 0;
        Press(pointer, touch.Position);
    } else if (pointer.IsDown && (touch.Phase == TouchPhase::Canceled || UiInput::IgnoreAll)) {
        Release(pointer, true);
    } else if (pointer.IsDown) {
        Move(pointer, touch.Position);
        if (touch.Phase == TouchPhase::Ended)
            Release(pointer, false);
    }
}

void TrackMouse() {
    const Vec2 delta = Input::MouseDelta();
    if (delta != Vec2(0) || Input::Wheel() != 0) {
        state.MouseHovers = true;
        state.UsingKeys = false;
    }
    if (!state.MouseHovers)
        return;

    Pointer& mouse = Use(LeftMouse);
    if (!mouse.IsDown) {
        Aim(mouse, Input::PointerPosition());
        MoveHighlight(mouse.Over);
    }
    if (delta != Vec2(0))
        UiInput::OnMouseMove.Raise(delta * UnitsPerPixel());

    const float notches = Input::Wheel();
    for (SceneObject* object = mouse.Over; object && notches != 0; object = object->Parent())
        if (AskListeners(object, [&](PointerListener& listener) { return listener.OnWheel(notches); }))
            break;
}

void DeliverInput() {
    if (!std::exchange(state.WatchesScenes, true))
        Scene::OnChanging.Add(ResetSettings);
    std::erase_if(state.Pointers, [](const auto& entry) {
        return entry.first >= 0 && entry.first != state.CurrentId && !entry.second.IsDown;
    });

    if (!UiInput::IgnoreAll)
        TrackMouse();
    else if (state.MouseHovers)
        MoveHighlight(nullptr);
    for (const Touch& touch : Input::Pointers())
        Track(touch);
    if (!UiInput::IgnoreAll && !UiInput::IgnoreKeys && !Input::IsTextEntry())
        DeliverKeys();
}

const FrameSystem interfaceInput("Interface input", Phase::Input, DeliverInput, 1);

} // namespace

void Pointer::HandOver(SceneObject& heir) {
    const Ref<SceneObject> former = std::exchange(Pressed, &heir);
    Dragged = &heir;
    CanClick = false;
    NotifyListeners(former, [](PointerListener& listener) { listener.OnPress(false); });
    if (state.Hovered == former)
        MoveHighlight(nullptr);
}

Pointer& UiInput::Current() {
    return state.Pointers.try_emplace(state.CurrentId, Pointer{.Id = state.CurrentId}).first->second;
}

Ref<SceneObject> UiInput::Hovered() {
    return state.Hovered;
}

void UiInput::SetHovered(SceneObject* object) {
    state.MouseHovers = false;
    state.KeyFocus = object;
    MoveHighlight(object);
}

Ref<SceneObject> UiInput::Focused() {
    return state.Hovered && state.Hovered->Get<Navigable>() ? state.Hovered : state.KeyFocus;
}

bool UiInput::IsUsingKeys() {
    return state.UsingKeys;
}

void UiInput::SetUsingKeys(bool usingKeys) {
    state.UsingKeys = usingKeys;
}

Ref<SceneObject> UiInput::Selected() {
    return state.Selected;
}

void UiInput::Select(SceneObject* object) {
    if (state.Selected.Get() == object)
        return;
    const Ref<SceneObject> left = std::exchange(state.Selected, object);
    NotifyListeners(left, [](PointerListener& listener) { listener.OnSelect(false); });
    NotifyListeners(object, [](PointerListener& listener) { listener.OnSelect(true); });
}

void UiInput::Click(SceneObject& object) {
    Pointer& keys = Use(Pointer::Keys);
    keys.Over = keys.Pressed = &object;
    keys.WorldPosition = object.Position();
    keys.Position = ScreenPointOf(object, object.Position()).value_or(Vec2(0));
    Select(&object);
    for (bool down : {true, false}) {
        OnAnyPress.Raise(&object, down);
        NotifyListeners(&object, [&](PointerListener& listener) { listener.OnPress(down); });
    }
    OnAnyClick.Raise(&object);
    NotifyListeners(&object, [](PointerListener& listener) { listener.OnClick(); });
    keys.Pressed = nullptr;
}

} // namespace skerrow
