/*
 * Plays a gamepad from text commands. Reading empties the pipe into a buffer, cuts whole lines
 * from it and obeys them in order, and each line attaches, detaches or moves SDL's virtual
 * joystick. Lines that make no sense are logged and skipped.
 */
#include "platform/PipedGamepad.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace skerrow {

PipedGamepad::PipedGamepad(const std::string& path) {
    // With O_NONBLOCK, reads return at once as well, so a silent script does not hold up the
    // frame.
    Pipe = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Pipe < 0)
        throw std::runtime_error("The gamepad's pipe " + path + " cannot be opened: " + std::strerror(errno));
}

PipedGamepad::~PipedGamepad() {
    Disconnect();
    close(Pipe);
}

void PipedGamepad::Connect() {
    if (Joystick)
        return;
    DeviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
    Joystick = DeviceIndex < 0 ? nullptr : SDL_JoystickOpen(DeviceIndex);
    if (!Joystick)
        Log::Warning("The piped gamepad cannot be attached: {}", SDL_GetError());
}

void PipedGamepad::Disconnect() {
    if (!Joystick)
        return;
    // Leaves the pointer null, so a second "disconnect" or the destructor does nothing more.
    SDL_JoystickClose(std::exchange(Joystick, nullptr));
    SDL_JoystickDetachVirtual(DeviceIndex);
}

void PipedGamepad::Read() {
    char buffer[512];
    // Ends at 0, when no writer has the pipe open, and at -1, when nothing is waiting. The pipe
    // stays open, so another writer may follow.
    for (ssize_t count; (count = read(Pipe, buffer, sizeof buffer)) > 0;)
        Pending.append(buffer, static_cast<size_t>(count));
    // Half a line, such as "down dp", waits in Pending until its end arrives.
    for (size_t end; (end = Pending.find('\n')) != std::string::npos;) {
        Obey(Pending.substr(0, end));
        Pending.erase(0, end + 1);
    }
}

void PipedGamepad::Obey(const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    std::string name;
    words >> verb >> name;
    if (verb == "connect")
        return Connect();
    if (verb == "disconnect")
        return Disconnect();
    if (!Joystick) {
        Log::Warning("The piped gamepad is not connected for \"{}\"", line);
        return;
    }
    if (verb == "down" || verb == "up") {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        if (button != SDL_CONTROLLER_BUTTON_INVALID) {
            SDL_JoystickSetVirtualButton(Joystick, button, verb == "down" ? SDL_PRESSED : SDL_RELEASED);
            return;
        }
    } else if (float value = 0; verb == "axis" && words >> value) {
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        if (axis != SDL_CONTROLLER_AXIS_INVALID) {
            const float clamped = std::clamp(value, -1.0f, 1.0f);
            // A value of 0.5 becomes 16383, and 7 is first cut to 1 and becomes 32767.
            SDL_JoystickSetVirtualAxis(Joystick, axis, static_cast<Sint16>(clamped * SDL_JOYSTICK_AXIS_MAX));
            return;
        }
    }
    // Reached by an unknown verb, an unknown button or axis, and an axis without a number.
    Log::Warning("The piped gamepad does not know \"{}\"", line);
}

} // namespace skerrow
