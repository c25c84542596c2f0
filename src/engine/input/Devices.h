#pragma once

#include "engine/input/DeviceEvent.h"
#include "engine/input/Touch.h"

#include <array>
#include <deque>
#include <map>
#include <vector>

namespace skerrow {

/// The state of keyboard, gamepads and pointers, advanced a frame at a time from queued events.
class Devices {
public:
    struct KeyState {
        float Amount = 0;
        bool Down = false;
        bool WasDown = false;
        /// Set when the UI or text entry has used this press; it lasts through the frame of the release.
        bool Hidden = false;
        /// The one action that still sees a hidden key, if any.
        std::string ClaimedBy;
    };

    void Post(DeviceEvent event) { Queue.push_back(std::move(event)); }
    void BeginFrame();

    KeyState& operator[](Key key) { return Keys[static_cast<size_t>(key)]; }

    /// Touches come first, so that they are a prefix of the list.
    std::vector<Touch> Pointers;
    std::vector<Keystroke> Keystrokes;
    std::map<int, std::string> Gamepads;
    Vec2 PointerPosition{};
    Vec2 MouseDelta{};
    float Wheel = 0;
    bool AnyPressed = false;
    /// The last key, button or finger to go down was a gamepad's.
    bool GamepadLast = false;
    bool TextEntry = false;

private:
    // Each returns false, changing nothing, when its event must wait for the next frame.
    bool Apply(const device::KeyMoved& event);
    bool Apply(const device::KeyRepeated& event);
    bool Apply(const device::TextTyped& event);
    bool Apply(const device::PointerDown& event);
    bool Apply(const device::PointerMoved& event);
    bool Apply(const device::PointerUp& event);
    bool Apply(const device::WheelTurned& event);
    bool Apply(const device::GamepadConnected& event);
    bool Apply(const device::GamepadDisconnected& event);
    bool Apply(const device::FocusLost& event);

    void ForgetLastFrame();
    void MergeDevices(Key key);
    void MergeAllDevices();
    void MovePointer(int pointer, Vec2 position);
    Touch* Find(int pointer);

    std::deque<DeviceEvent> Queue;
    std::array<KeyState, KeyCount> Keys;
    std::map<int, std::array<float, KeyCount>> AmountsByDevice;
};

} // namespace skerrow
