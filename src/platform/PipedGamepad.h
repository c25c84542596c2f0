#pragma once

#include <memory>
#include <string>

struct _SDL_Joystick;

namespace skerrow {

/// A gamepad for scripts, on machines that have no way to plug one in: SDL's virtual joystick, laid out as a standard
/// controller, whose buttons and sticks move as lines read from a named pipe say. The game meets it as any other
/// gamepad: plugged in, named, and sending its presses through SDL's events. A line is "connect", "disconnect",
/// "down BUTTON", "up BUTTON" or "axis AXIS VALUE", with SDL's names for them ("a", "dpleft", "rightx",
/// "righttrigger") and a value from -1 to 1.
class PipedGamepad {
public:
    /// Opens the pipe without waiting for a writer. Throws when it cannot be opened.
    explicit PipedGamepad(const std::string& path);
    ~PipedGamepad();
    PipedGamepad(const PipedGamepad&) = delete;
    PipedGamepad& operator=(const PipedGamepad&) = delete;

    /// Takes what has come down the pipe since the last frame. SDL sends the events at its next poll.
    void Read();

private:
    void Obey(const std::string& line);
    void Connect();
    void Disconnect();

    int Pipe = -1;
    int DeviceIndex = -1;
    _SDL_Joystick* Joystick = nullptr;
    std::string Pending;
};

} // namespace skerrow
