/*
 * Translates SDL's events into the device events that the engine's input takes. Handle sorts each
 * event by type and passes it to a helper that turns key codes, stick positions and points into
 * the engine's terms and posts the result. Gamepads are opened and closed as SDL announces them,
 * and are told apart by their instance id. Sync runs apart from the events: it reads the piped
 * gamepad, whose moves come back as ordinary SDL events at a later poll, and matches text entry to
 * what the game wants.
 */
#include "platform/SdlInput.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "platform/PipedGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace skerrow {
namespace {

// Below this an axis counts as at rest, triggers included. What lies above is not rescaled, so the
// amount jumps from 0 to 0.2.
constexpr float StickDeadZone = 0.2f;

// Works only where Key lists its values in the same unbroken order as SDL's codes.
Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Scancodes name places on the keyboard, not the letters printed there. Typed characters come
// separately, as TextTyped.
Key KeyAt(SDL_Scancode code) {
    // SDL runs from A to Z, then 1 to 9, then 0, so the key for 1 lies 26 steps after A. Key has
    // to follow that order, with 0 after 9.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0)
        return Offset(Key::A, code - SDL_SCANCODE_A);
    // The keypad's digits share the keys of the upper row.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0)
        return Offset(Key::Digit1, code - SDL_SCANCODE_KP_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Offset(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    // Unlisted keys are posted all the same, and all of them share this one value.
    default: return Key::OtherKey;
    }
}

Key PadButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
    case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
    case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
    case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
    case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
    case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::DpadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::DpadDown;
    default: return Key::OtherKey;
    }
}

void PostKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyAt(event.keysym.scancode);
    // A repeat is posted as its own kind, so that holding a key does not look like pressing it
    // again.
    if (event.repeat) {
        Input::Post(device::KeyRepeated{key});
    } else {
        Input::Post(device::KeyMoved{key, event.state == SDL_PRESSED ? 1.0f : 0.0f});
    }
}

void PostAxis(const SDL_ControllerAxisEvent& event) {
    const auto post = [&](Key key, float sign) {
        // The sign makes the key's own direction positive. With the left stick at -16384,
        // LeftStickLeft gets about 0.5, and LeftStickRight gets -0.5, which the dead zone turns to
        // 0. The far end, -32768, comes out just above 1 and is cut.
        const float amount = sign * static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
        Input::Post(device::KeyMoved{key, amount < StickDeadZone ? 0 : std::min(amount, 1.0f), event.which});
    };
    // Both directions are posted every time, so a stick flicked from one side to the other also
    // releases the key it left.
    const auto postStick = [&](Key negative, Key positive) {
        post(negative, -1);
        post(positive, 1);
    };
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return postStick(Key::LeftStickLeft, Key::LeftStickRight);
    case SDL_CONTROLLER_AXIS_LEFTY: return postStick(Key::LeftStickUp, Key::LeftStickDown);
    case SDL_CONTROLLER_AXIS_RIGHTX: return postStick(Key::RightStickLeft, Key::RightStickRight);
    case SDL_CONTROLLER_AXIS_RIGHTY: return postStick(Key::RightStickUp, Key::RightStickDown);
    // A trigger runs from 0 upwards only, so one key is enough.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return post(Key::LeftTrigger, 1);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return post(Key::RightTrigger, 1);
    default: return;
    }
}

/// From fractions of the window, y down, to pixels of its drawable, y up.
Vec2 FingerPoint(Uint32 windowId, Vec2 fraction) {
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GL_GetDrawableSize(window, &width, &height);
    // In a drawable of 1280 by 720, the fraction (0.25, 0.25) becomes (320, 540). If the window is
    // gone, the size is 0 and so is the point.
    return Vec2(width, height) * Vec2(fraction.x, 1 - fraction.y);
}

// The mouse is reported in window units, which are not pixels on a high-density display. Dividing
// by the window's size gives a fraction that FingerPoint can scale: x = 100 in a window 800 wide
// with a drawable of 1600 becomes 200.
Vec2 MousePoint(Uint32 windowId, int x, int y) {
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &width, &height);
    // At least 1, so that an unknown window does not divide by zero.
    return FingerPoint(windowId, Vec2(x, y) / Vec2(std::max(width, 1), std::max(height, 1)));
}

void PostMouseButton(const SDL_MouseButtonEvent& event) {
    // Side buttons have higher numbers and are ignored.
    if (event.button > SDL_BUTTON_RIGHT)
        return;
    const int pointer = event.button == SDL_BUTTON_LEFT    ? LeftMouse
                        : event.button == SDL_BUTTON_RIGHT ? RightMouse
                                                           : MiddleMouse;
    const Vec2 point = MousePoint(event.windowID, event.x, event.y);
    if (event.state == SDL_PRESSED) {
        Input::Post(device::PointerDown{pointer, point});
    } else {
        Input::Post(device::PointerUp{pointer, point});
    }
}

void PostFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // A trackpad, which also reports as the mouse.
    // SDL's finger ids have 64 bits. The mask keeps the lowest 31, so the pointer's number is
    // never negative.
    const int pointer = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    const Vec2 point = FingerPoint(event.windowID, {event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        Input::Post(device::PointerDown{pointer, point});
    } else if (event.type == SDL_FINGERUP) {
        Input::Post(device::PointerUp{pointer, point});
    } else {
        Input::Post(device::PointerMoved{pointer, point});
    }
}

} // namespace

SdlInput::SdlInput() {
    // SDL would otherwise turn touches into mouse events and the mouse into touches, and one press
    // would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Failure is not fatal: keyboard, mouse and touch work without it.
    HasGamepadSupport = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!HasGamepadSupport)
        Log::Warning("Gamepads are unavailable: {}", SDL_GetError());
}

SdlInput::~SdlInput() {
    // Goes first, because detaching the virtual joystick needs SDL's joysticks still running.
    Piped.reset();
    for (const auto& [id, gamepad] : Gamepads)
        SDL_GameControllerClose(gamepad);
    if (HasGamepadSupport)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PostKey(event.key);
    case SDL_TEXTINPUT: return Input::Post(device::TextTyped{event.text.text});
    case SDL_MOUSEMOTION:
        // Movement is posted for the left button's pointer whichever button is held, or none.
        return Input::Post(
            device::PointerMoved{LeftMouse, MousePoint(event.motion.windowID, event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button);
    case SDL_MOUSEWHEEL: return Input::Post(device::WheelTurned{event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return PostFinger(event.tfinger);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return Input::Post(device::KeyMoved{PadButton(event.cbutton.button),
                                            event.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f, event.cbutton.which});
    case SDL_CONTROLLERAXISMOTION: return PostAxis(event.caxis);
    // Here "which" is a device index, but in the removal event it is an instance id, so Connect
    // and Disconnect take different numbers.
    case SDL_CONTROLLERDEVICEADDED: return Connect(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return Disconnect(event.cdevice.which);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::Post(device::FocusLost{});
        return;
    default: return;
    }
}

void SdlInput::AttachPipedGamepad(const std::string& path) {
    if (!HasGamepadSupport)
        throw std::runtime_error("A piped gamepad needs SDL's gamepads, which are unavailable");
    Piped = std::make_unique<PipedGamepad>(path);
}

void SdlInput::Sync() {
    if (Piped)
        Piped->Read();
    // Compared with SDL's own state, so that text input is started or stopped only when the wish
    // changes.
    if (Input::IsTextEntry() && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!Input::IsTextEntry() && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

void SdlInput::Connect(int index) {
    const int id = SDL_JoystickGetDeviceInstanceID(index);
    // Opening a gamepad again would raise SDL's count of its users, and the single close in
    // Disconnect would not release it.
    if (Gamepads.contains(id))
        return;
    SDL_GameController* gamepad = SDL_GameControllerOpen(index);
    if (!gamepad) {
        Log::Warning("A gamepad could not be opened: {}", SDL_GetError());
        return;
    }
    Gamepads[id] = gamepad;
    const char* name = SDL_GameControllerName(gamepad);
    Input::Post(device::GamepadConnected{id, name ? name : "Gamepad"});
}

void SdlInput::Disconnect(int id) {
    // Takes the entry out of the map and hands it over in one step. An id that was never opened
    // gives an empty one, and nothing is posted.
    if (const auto entry = Gamepads.extract(id)) {
        SDL_GameControllerClose(entry.mapped());
        Input::Post(device::GamepadDisconnected{id});
    }
}

} // namespace skerrow
