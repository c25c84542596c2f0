/*
 * Turns queued device events into the state of one frame. Each frame first ages the old state,
 * then applies events in order until one has to wait; that event and all behind it stay queued,
 * which preserves their order. Key amounts are stored per device and merged into one state per
 * key, while pointers live in a list that also keeps finished touches for the frame in which they
 * end.
 */
#include "engine/input/Devices.h"

#include <algorithm>

namespace skerrow {
namespace {

// The gap keeps a trigger that trembles at the threshold from firing again and again.
constexpr float PressAmount = 0.5f;
// A trigger at 0.6 goes down, stays down at 0.4 and comes up below 0.35; on the way up, 0.4 does
// not press it.
constexpr float ReleaseAmount = 0.35f;

bool IsMouse(int pointer) {
    return pointer <= LeftMouse;
}

} // namespace

void Devices::BeginFrame() {
    // This must come first: it makes WasDown equal Down and clears Began and finished touches, the
    // very things events wait for. The event at the front can therefore go through, and the queue
    // can't get stuck.
    ForgetLastFrame();
    while (!Queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, Queue.front()))
        Queue.pop_front();
}

void Devices::ForgetLastFrame() {
    for (KeyState& key : Keys) {
        key.WasDown = key.Down;
        // A key released last frame loses its mark here, one frame after it came up, so its
        // release stays hidden too.
        key.Hidden = key.Hidden && key.Down;
    }
    std::erase_if(Pointers, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : Pointers) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    Keystrokes.clear();
    MouseDelta = {};
    Wheel = 0;
    AnyPressed = false;
}

bool Devices::Apply(const device::KeyMoved& event) {
    KeyState& key = (*this)[event.Which];
    const bool wasDown = key.Down;
    const bool flips = wasDown ? event.Amount < ReleaseAmount : event.Amount > PressAmount;
    // The key has already changed in this frame, so a second change waits, before anything is
    // stored. Otherwise a quick tap would end with Down and WasDown equal and go unseen.
    if (flips && wasDown != key.WasDown)
        return false;
    // A device's first event creates its amounts, all zero.
    AmountsByDevice[event.Device][static_cast<size_t>(event.Which)] = event.Amount;
    MergeDevices(event.Which);
    if (key.Down && !wasDown) {
        AnyPressed = true;
        GamepadLast = IsOnGamepad(event.Which);
        // A new press starts without the previous press's claim, and is hidden only if text entry
        // takes it.
        key.ClaimedBy.clear();
        key.Hidden = TextEntry && !IsOnGamepad(event.Which);
        if (key.Hidden)
            Keystrokes.push_back({.Text = {}, .Which = event.Which});
    }
    return true;
}

bool Devices::Apply(const device::KeyRepeated& event) {
    // Enter may still be held from opening the field, and must not close it again.
    if (TextEntry && event.Which != Key::Enter)
        Keystrokes.push_back({.Text = {}, .Which = event.Which});
    return true;
}

bool Devices::Apply(const device::TextTyped& event) {
    if (TextEntry)
        Keystrokes.push_back({.Text = event.Text});
    return true;
}

bool Devices::Apply(const device::PointerDown& event) {
    // A repeated press of a pointer that is still down is dropped. If its last touch ended in this
    // frame, the new one waits until that is erased.
    if (const Touch* touch = Find(event.Pointer))
        return !touch->IsOver();
    MovePointer(event.Pointer, event.Position);
    // Touches go in front of the first other mouse button, which keeps them a prefix: finger 0 is
    // put before a right button already held.
    const auto place = event.Pointer >= LeftMouse
                           ? std::ranges::find_if(Pointers, [](const Touch& t) { return t.Pointer < LeftMouse; })
                           : Pointers.end();
    Pointers.insert(place, {.Pointer = event.Pointer, .Phase = TouchPhase::Began, .Position = event.Position});
    AnyPressed = true;
    GamepadLast = false;
    return true;
}

bool Devices::Apply(const device::PointerMoved& event) {
    // A press or release is reported where it happened.
    const Touch* touch = Find(event.Pointer);
    if (touch && (touch->Phase == TouchPhase::Began || touch->IsOver()))
        return false;
    MovePointer(event.Pointer, event.Position);
    return true;
}

bool Devices::Apply(const device::PointerUp& event) {
    Touch* touch = Find(event.Pointer);
    // The release of an unknown or canceled touch is used up without effect.
    if (!touch || touch->IsOver())
        return true;
    if (touch->Phase == TouchPhase::Began)
        return false;
    MovePointer(event.Pointer, event.Position);
    touch->Phase = TouchPhase::Ended;
    return true;
}

bool Devices::Apply(const device::WheelTurned& event) {
    Wheel += event.Notches;
    return true;
}

bool Devices::Apply(const device::GamepadConnected& event) {
    Gamepads[event.Device] = event.Name;
    return true;
}

bool Devices::Apply(const device::GamepadDisconnected& event) {
    Gamepads.erase(event.Device);
    AmountsByDevice.erase(event.Device);
    // Merging again lets go of the keys that only this gamepad held; those held on another device
    // stay down.
    MergeAllDevices();
    return true;
}

bool Devices::Apply(const device::FocusLost&) {
    AmountsByDevice.clear();
    MergeAllDevices();
    for (Touch& touch : Pointers)
        touch.Phase = TouchPhase::Canceled;
    return true;
}

void Devices::MergeDevices(Key which) {
    KeyState& key = (*this)[which];
    key.Amount = 0;
    for (const auto& [id, amounts] : AmountsByDevice)
        key.Amount = std::max(key.Amount, amounts[static_cast<size_t>(which)]);
    // The strongest device decides, so a key held on two devices comes up only when both let go.
    key.Down = key.Down ? key.Amount >= ReleaseAmount : key.Amount > PressAmount;
}

void Devices::MergeAllDevices() {
    for (int key = 0; key < KeyCount; ++key)
        MergeDevices(static_cast<Key>(key));
}

void Devices::MovePointer(int pointer, Vec2 position) {
    // The mouse delta needs the old position, so it is added up before that is overwritten.
    if (IsMouse(pointer))
        MouseDelta += position - PointerPosition;
    PointerPosition = position;
    for (Touch& touch : Pointers) {
        // All mouse buttons share one position, so they move together; a finger moves only itself.
        const bool moves = IsMouse(pointer) ? IsMouse(touch.Pointer) : touch.Pointer == pointer;
        if (moves && touch.Position != position) {
            touch.Delta += position - touch.Position;
            touch.Position = position;
            // Began must survive a movement, or the press would be missed.
            if (touch.Phase == TouchPhase::Stationary)
                touch.Phase = TouchPhase::Moved;
        }
    }
}

Touch* Devices::Find(int pointer) {
    const auto found = std::ranges::find(Pointers, pointer, &Touch::Pointer);
    return found == Pointers.end() ? nullptr : &*found;
}

} // namespace skerrow
