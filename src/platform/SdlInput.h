#pragma once

#include <map>
#include <memory>
#include <string>

union SDL_Event;
struct _SDL_GameController;

namespace skerrow {

class PipedGamepad;

/// Turns SDL's events into the engine's device events, and opens gamepads as they are plugged in.
/// It must not outlive SDL.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Handle(const SDL_Event& event);
    /// Call once a frame: shows or hides the system's text entry as the game asks.
    void Sync();
    /// A gamepad that a script works through a named pipe; see PipedGamepad. Throws when it cannot be had.
    void AttachPipedGamepad(const std::string& path);

private:
    void Connect(int index);
    void Disconnect(int id);

    std::map<int, _SDL_GameController*> Gamepads;
    bool HasGamepadSupport = false;
    std::unique_ptr<PipedGamepad> Piped;
};

} // namespace skerrow
